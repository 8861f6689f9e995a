/*
 * Tests SoundThread, which takes play and stop requests on the caller's thread and carries them
 * out on a thread of its own through a player made by a MakePlayer factory. Fake players record
 * each call, and the thread it came on, in a Log guarded by a mutex; SlowStart holds the factory
 * on a semaphore to act like an audio system that is slow to start. The tests check that only the
 * latest request counts while the player is being made, that a request older than
 * LateAfterMilliseconds is dropped, that the cannot-play callback comes on the caller's thread,
 * and that end() stops further sounds without waiting on a stuck factory.
 */
#include "shell/services/SoundThread.h"
#include "tests/support/FreezeWatch.h"

#include <QtTest>

#include <atomic>
#include <mutex>
#include <semaphore>

using namespace zorbatel;
using namespace std::chrono_literals;

namespace {

// What the players of one test did, from whichever thread.
struct Log {
    // Guards both fields, since the sound thread writes them while the test thread reads.
    std::mutex mutex;
    QStringList calls;
    QThread *thread = nullptr;

    void add(const QString &call)
    {
        const std::lock_guard lock(mutex);
        calls << call;
        thread = QThread::currentThread();
    }
    QStringList read()
    {
        const std::lock_guard lock(mutex);
        return calls;
    }
};

class FakePlayer : public SoundPlayer {
public:
    FakePlayer(Log &log, std::function<void()> cannotPlay, bool playable)
        : log_(log), cannotPlay_(std::move(cannotPlay)), playable_(playable)
    {}
    void play(const QUrl &file) override
    {
        log_.add(QStringLiteral("play ") + file.fileName());
        // An unplayable player calls cannotPlay from inside play, on the sound thread; the tests
        // expect SoundThread to bring that call back to the caller's thread.
        if (!playable_)
            cannotPlay_();
    }
    void stop() override { log_.add(QStringLiteral("stop")); }

private:
    Log &log_;
    std::function<void()> cannotPlay_;
    bool playable_;
};

// Makes a fake player once `open` lets it, as an audio system that takes
// its time to start.
struct SlowStart {
    // Starts closed, so the factory blocks in acquire until the test releases it.
    std::binary_semaphore open{0};
    // Atomic because the sound thread sets it while the test thread polls it.
    std::atomic<bool> started = false;
    SoundThread::MakePlayer make(Log &log)
    {
        return [this, &log](std::function<void()> cannotPlay) {
            started = true;
            open.acquire();
            return std::make_unique<FakePlayer>(log, std::move(cannotPlay), true);
        };
    }
};

SoundThread::MakePlayer quickStart(Log &log, bool playable = true)
{
    return [&log, playable](std::function<void()> cannotPlay) {
        return std::make_unique<FakePlayer>(log, std::move(cannotPlay), playable);
    };
}

QUrl sound(const char *name) { return QUrl::fromLocalFile(QStringLiteral("/sounds/") + QLatin1String(name)); }

}  // namespace

class SoundThreadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void playsOnAThreadOfItsOwn()
    {
        Log log;
        SoundThread sounds(quickStart(log), [] {});
        sounds.play(sound("si1.wav"));
        QTRY_COMPARE(log.read(), QStringList{QStringLiteral("play si1.wav")});
        QVERIFY(log.thread != QThread::currentThread());
    }

    // While the audio system starts, only the last word counts.
    void theLatestWordWins()
    {
        Log log;
        SlowStart start;
        SoundThread sounds(start.make(log), [] {});
        // Four requests arrive while the factory is blocked; once released, only the last one is
        // carried out, so earlier ones are replaced rather than queued.
        sounds.play(sound("si1.wav"));
        sounds.play(sound("si2.wav"));
        sounds.stop();
        sounds.play(sound("no.wav"));
        start.open.release();
        QTRY_COMPARE(log.read(), QStringList{QStringLiteral("play no.wav")});
        sounds.stop();
        QTRY_COMPARE(log.read(), (QStringList{QStringLiteral("play no.wav"), QStringLiteral("stop")}));
    }

    void aSoundAskedForLongAgoIsDropped()
    {
        Log log;
        SlowStart start;
        SoundThread sounds(start.make(log), [] {});
        sounds.play(sound("si1.wav"));
        // Waits 300 ms beyond LateAfterMilliseconds so si1 is stale by the time a player exists;
        // the later si2 shows the thread still works.
        QTest::qWait(SoundThread::LateAfterMilliseconds + 300);
        start.open.release();
        QTest::qWait(300);
        QCOMPARE(log.read(), QStringList());
        sounds.play(sound("si2.wav"));
        QTRY_COMPARE(log.read(), QStringList{QStringLiteral("play si2.wav")});
    }

    // The beep belongs to the windows' thread, whoever finds the sound bad.
    void cannotPlayComesOnTheCallersThread_data()
    {
        QTest::addColumn<bool>("noPlayer");
        QTest::newRow("the player cannot play the file") << false;
        QTest::newRow("no player at all") << true;
    }
    void cannotPlayComesOnTheCallersThread()
    {
        QFETCH(bool, noPlayer);
        Log log;
        int calls = 0;
        QThread *calledOn = nullptr;
        // A factory that returns no player must still lead to exactly one cannot-play call.
        const auto make = noPlayer ? SoundThread::MakePlayer([](auto) { return nullptr; }) : quickStart(log, false);
        SoundThread sounds(make, [&] {
            ++calls;
            calledOn = QThread::currentThread();
        });
        sounds.play(sound("si1.wav"));
        QTRY_COMPARE(calls, 1);
        QCOMPARE(calledOn, QThread::currentThread());
    }

    void endingEndsTheThread()
    {
        Log log;
        SoundThread sounds(quickStart(log), [] {});
        sounds.play(sound("si1.wav"));
        QTRY_COMPARE(log.read().size(), 1);
        // After end() returns true, new plays are ignored: the log keeps its single entry.
        QVERIFY(sounds.end());
        sounds.play(sound("si2.wav"));
        QTest::qWait(100);
        QCOMPARE(log.read().size(), 1);
    }

    // An audio system that never comes back holds neither the end nor the
    // beeps it would ask for afterwards.
    void endingWaitsForNoStuckAudioSystem()
    {
        Log log;
        SlowStart start;
        int calls = 0;
        SoundThread sounds(start.make(log), [&] { ++calls; });
        sounds.play(sound("si1.wav"));
        QTRY_VERIFY(start.started);
        // Starts as true so that only a false returned from end(), while the factory is still
        // blocked, passes.
        bool ended = true;
        testing::FreezeWatch(5s).step("the end", [&] { ended = sounds.end(); });
        QVERIFY(!ended);
        // Lets the blocked factory return; neither the request made before the end nor its
        // cannot-play callback may then take effect.
        start.open.release();
        QTest::qWait(200);
        QCOMPARE(log.read(), QStringList());
        QCOMPARE(calls, 0);
    }
};

QTEST_GUILESS_MAIN(SoundThreadTest)
#include "tst_sound_thread.moc"
