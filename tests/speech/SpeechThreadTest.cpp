/*
 * Tests SpeechThread and DesktopSpeaker with a fake engine that writes each call, its time and its
 * thread into a shared Log, so each test checks the list of calls and not any sound. quickStart
 * makes the engine at once. SlowStart holds the making of the engine on a semaphore, standing for
 * a service that answers late or never. Calls land on the speech thread, so the tests wait for
 * them with QTRY_ checks. main runs both test objects in one application, and the lists they
 * expect show a stop before each sentence the engine speaks.
 */
#include "shell/services/SpeechThread.h"
#include "shell/services/DesktopSpeaker.h"
#include "tests/support/FreezeWatch.h"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <semaphore>

using namespace zorbatel;
using namespace std::chrono_literals;
using Clock = SpeechThread::Clock;

namespace {

// What the engines of one test did, from whichever thread, and when.
struct Log {
    // Guards calls and times: the speech thread appends to them while the test thread reads.
    std::mutex mutex;
    QStringList calls;
    // Runs alongside calls: times[i] is when calls[i] was added.
    std::vector<Clock::time_point> times;
    // The thread of the latest call; null until the engine is first called.
    QThread *thread = nullptr;

    void add(const QString &call)
    {
        const std::lock_guard lock(mutex);
        calls << call;
        times.push_back(Clock::now());
        thread = QThread::currentThread();
    }
    // Returns a copy, so a comparison never holds the lock while the speech thread goes on
    // appending.
    QStringList read()
    {
        const std::lock_guard lock(mutex);
        return calls;
    }
    // Finds only the first entry equal to call; if there is none, indexOf gives -1, size_t(-1) is
    // out of range, and at() throws std::out_of_range.
    Clock::time_point timeOf(const QString &call)
    {
        const std::lock_guard lock(mutex);
        return times.at(size_t(calls.indexOf(call)));
    }
};

// Logs a sentence and its locale joined by a space, as in "Try again. en", which is the form the
// said() lists use.
class FakeEngine : public SpeechEngine {
public:
    explicit FakeEngine(Log &log) : log_(log) {}
    void say(const QString &sentence, const QString &locale) override { log_.add(sentence + u' ' + locale); }
    void stop() override { log_.add(QStringLiteral("stop")); }

private:
    // The Log must outlive the engine, which lives on the speech thread;
    // aStalledServiceHoldsNoCaller declares it outside the thread's block for this.
    Log &log_;
};

// Captures log by reference; each call of the factory makes a new engine.
SpeechThread::MakeEngine quickStart(Log &log)
{
    return [&log] { return std::make_unique<FakeEngine>(log); };
}

// Makes a fake engine once `open` lets it, as a speech service that takes
// its time to answer, or never answers.
struct SlowStart {
    // Starts at 0, so acquire() blocks the speech thread inside the factory until the test
    // releases it; started tells the test that the thread got there.
    std::binary_semaphore open{0};
    std::atomic<bool> started = false;
    SpeechThread::MakeEngine make(Log &log)
    {
        // Captures this, so the SlowStart must outlive any call of the factory, even one that ends
        // after the SpeechThread is gone.
        return [this, &log] {
            started = true;
            open.acquire();
            return std::make_unique<FakeEngine>(log);
        };
    }
};

// Converts from UTF-8 so that literals such as "Dov'è il panda?" compare equal to the logged
// QStrings.
QStringList said(std::initializer_list<const char *> calls)
{
    QStringList list;
    for (const char *call : calls)
        list << QString::fromUtf8(call);
    return list;
}

}  // namespace

class SpeechThreadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speaksOnAThreadOfItsOwn()
    {
        Log log;
        SpeechThread speech(quickStart(log));
        speech.say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"), Clock::now());
        QTRY_COMPARE(log.read(), said({"stop", "Dov'è il panda? it"}));
        QVERIFY(log.thread != QThread::currentThread());
    }

    void aNewSentenceCutsTheOldOneOff()
    {
        Log log;
        SpeechThread speech(quickStart(log));
        speech.say(QStringLiteral("Where is the panda?"), QStringLiteral("en"), Clock::now());
        // Waiting for both entries of the first sentence makes the second say a cut-off of a
        // spoken sentence, with a stop of its own.
        QTRY_COMPARE(log.read().size(), 2);
        speech.say(QStringLiteral("Try again."), QStringLiteral("en"), Clock::now());
        QTRY_COMPARE(log.read(), said({"stop", "Where is the panda? en", "stop", "Try again. en"}));
        speech.stop();
        // stop() adds a fifth entry, a stop, after "Try again. en".
        QTRY_COMPARE(log.read().size(), 5);
        QCOMPARE(log.read().last(), QStringLiteral("stop"));
    }

    // While the speech service starts, only the last word counts.
    void theLatestWordWins()
    {
        Log log;
        SlowStart start;
        SpeechThread speech(start.make(log));
        // "Avvio" blocks the thread in the factory; the sentence, the stop and the second sentence
        // queued after it reach no engine, so only the last one is logged, after a single stop.
        speech.say(QStringLiteral("Avvio"), QStringLiteral("it"), Clock::now());
        QTRY_VERIFY(start.started);
        speech.say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"), Clock::now());
        speech.stop();
        speech.say(QStringLiteral("Dov'è il bruco?"), QStringLiteral("it"), Clock::now());
        start.open.release();
        QTRY_COMPARE(log.read(), said({"stop", "Dov'è il bruco? it"}));
    }

    void notBeforeIsKept()
    {
        Log log;
        SpeechThread speech(quickStart(log));
        // The sentence is due 300 ms ahead; after 100 ms only the stop is logged, so the cut-off
        // goes out at once and the words wait.
        const auto moment = Clock::now() + 300ms;
        speech.say(QStringLiteral("The panda is inside the red line!"), QStringLiteral("en"), moment);
        QTest::qWait(100);
        QCOMPARE(log.read(), said({"stop"}));
        QTRY_COMPARE(log.read().size(), 2);
        QVERIFY(log.timeOf(QStringLiteral("The panda is inside the red line! en")) >= moment);
    }

    // A sentence still waiting for its moment is dropped by a newer word.
    void aWaitingSentenceIsDroppedByANewWord()
    {
        Log log;
        SpeechThread speech(quickStart(log));
        // Due in 200 ms, then cut off by stop(); 400 ms later, past the due time, the log holds
        // only the two stops.
        speech.say(QStringLiteral("The panda is inside the red line!"), QStringLiteral("en"), Clock::now() + 200ms);
        QTRY_COMPARE(log.read().size(), 1);
        speech.stop();
        QTest::qWait(400);
        QCOMPARE(log.read(), said({"stop", "stop"}));
    }

    // A speech service that never answers, not even while the engine is
    // made, holds neither the windows nor the end of the program.
    void aStalledServiceHoldsNoCaller()
    {
        Log log;
        SlowStart start;
        {
            // The SpeechThread is destroyed at the end of this block while its thread is still
            // blocked in the factory; each step must return within 1 s.
            SpeechThread speech(start.make(log));
            testing::FreezeWatch watch(1s);
            watch.step("the first sentence",
                       [&] { speech.say(QStringLiteral("Avvio"), QStringLiteral("it"), Clock::now()); });
            QTRY_VERIFY(start.started);
            watch.step("a hundred sentences", [&] {
                for (int i = 0; i < 100; ++i)
                    speech.say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"), Clock::now());
            });
            watch.step("a stop", [&] { speech.stop(); });
            bool ended = true;
            // end() gets 3 s and reports false, because the engine was never made.
            testing::FreezeWatch(3s).step("the end", [&] { ended = speech.end(); });
            QVERIFY(!ended);
        }
        // Released only after the SpeechThread is gone: the engine made now must log nothing, not
        // even a stop.
        start.open.release();
        QTest::qWait(200);
        QCOMPARE(log.read(), QStringList());
    }

    void endingEndsTheThread()
    {
        Log log;
        SpeechThread speech(quickStart(log));
        speech.say(QStringLiteral("Avvio"), QStringLiteral("it"), Clock::now());
        QTRY_COMPARE(log.read().size(), 2);
        // After end() returns true, a further say is dropped: the log stays at its two entries.
        QVERIFY(speech.end());
        speech.say(QStringLiteral("Esci"), QStringLiteral("it"), Clock::now());
        QTest::qWait(100);
        QCOMPARE(log.read().size(), 2);
    }
};

// The desktop's speaker over a speech thread with a fake engine.
class DesktopSpeakerTest : public QObject {
    Q_OBJECT
    Log log_;
    // Counts calls of the factory, so a test sees when DesktopSpeaker starts its thread.
    int threadsStarted_ = 0;

    // Every thread this factory makes writes into the same log_, which init clears before each
    // test.
    std::function<std::unique_ptr<SpeechThread>()> startThread()
    {
        return [this] {
            ++threadsStarted_;
            return std::make_unique<SpeechThread>(quickStart(log_));
        };
    }

private Q_SLOTS:
    // Clears the fields directly under the mutex; thread is left as it was.
    void init()
    {
        const std::lock_guard lock(log_.mutex);
        log_.calls.clear();
        log_.times.clear();
        threadsStarted_ = 0;
    }

    // No start pays for the speech service: nothing but a sentence starts it.
    void noThreadUntilTheFirstSentence()
    {
        DesktopSpeaker speaker(startThread());
        // None of an effect, a stop, switching off and on, or an empty sentence starts a thread;
        // the first real sentence does.
        speaker.soundStarted(300ms);
        speaker.stop();
        speaker.setOn(false);
        speaker.setOn(true);
        speaker.say(QString(), QStringLiteral("it"));
        QCOMPARE(threadsStarted_, 0);
        speaker.say(QStringLiteral("Avvio"), QStringLiteral("it"));
        QCOMPARE(threadsStarted_, 1);
        QTRY_COMPARE(log_.read(), said({"stop", "Avvio it"}));
    }

    // The words come after the effect, never over it, and an effect cuts
    // off the words before it.
    void waitsForTheSoundEffect()
    {
        DesktopSpeaker speaker(startThread());
        speaker.say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"));
        QTRY_COMPARE(log_.read().size(), 2);
        const auto effect = Clock::now();
        // The effect lasts 300 ms, so the answer may not start before effect + 300 ms +
        // PauseAfterSound.
        speaker.soundStarted(300ms);
        const QString answer = QStringLiteral("Il panda è dentro la linea rossa! it");
        speaker.say(QStringLiteral("Il panda è dentro la linea rossa!"), QStringLiteral("it"));
        QTRY_COMPARE(log_.read().last(), answer);
        // Between the two sentences only cut-offs: the effect's, the answer's.
        const QStringList between = log_.read().mid(2, log_.read().size() - 3);
        QVERIFY(!between.isEmpty());
        QCOMPARE(between, QStringList(between.size(), QStringLiteral("stop")));
        QVERIFY(log_.timeOf(answer) >= effect + 300ms + DesktopSpeaker::PauseAfterSound);
    }

    void switchedOffSaysNothing()
    {
        DesktopSpeaker speaker(startThread());
        speaker.say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"));
        QTRY_COMPARE(log_.read().size(), 2);
        // Switching off sends one stop; a sentence said while off adds nothing.
        speaker.setOn(false);
        QTRY_COMPARE(log_.read().size(), 3);
        speaker.say(QStringLiteral("Riprova"), QStringLiteral("it"));
        QTest::qWait(200);
        QCOMPARE(log_.read(), said({"stop", "Dov'è il panda? it", "stop"}));
        speaker.setOn(true);
        speaker.say(QStringLiteral("Riprova"), QStringLiteral("it"));
        QTRY_COMPARE(log_.read().last(), QStringLiteral("Riprova it"));
    }

    // A text missing from the file gives an empty sentence: silence, and
    // nothing of what was said before goes on.
    void anEmptySentenceOnlyCutsOff()
    {
        DesktopSpeaker speaker(startThread());
        speaker.say(QStringLiteral("Where is the panda?"), QStringLiteral("en"));
        QTRY_COMPARE(log_.read().size(), 2);
        // An empty sentence logs a stop and no sentence.
        speaker.say(QString(), QStringLiteral("en"));
        QTRY_COMPARE(log_.read(), said({"stop", "Where is the panda? en", "stop"}));
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    SpeechThreadTest thread;
    DesktopSpeakerTest speaker;
    // The bitwise OR runs both objects even when the first fails, and gives a nonzero exit if
    // either fails.
    return QTest::qExec(&thread, argc, argv) | QTest::qExec(&speaker, argc, argv);
}

#include "SpeechThreadTest.moc"
