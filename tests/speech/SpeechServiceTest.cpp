// The real speech module through the real desktop services, against a
// speech-dispatcher that each test starts for itself, stops, or leaves out.
#include "shell/files/ProfileFile.h"
#include "shell/speech/DesignedSpeech.h"
#include "tests/support/DesktopServicesIn.h"
#include "tests/support/FreezeWatch.h"
#include "tests/support/SpeechDispatcherRun.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>

using namespace zorbatel;
using namespace zorbatel::testing;
using namespace std::chrono_literals;

namespace {

bool speechLibrariesLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    const QByteArray mapped = maps.readAll();
    return mapped.contains("libQt6TextToSpeech") || mapped.contains(speechModuleName);
}

// Whether a thread named "speech" (SpeechThread's) still runs: one left
// stuck by a stopped service ends by itself once the service answers.
bool speechThreadRuns()
{
    for (const QFileInfo &task :
         QDir(QStringLiteral("/proc/self/task")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(task.filePath() + QStringLiteral("/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "speech")
            return true;
    }
    return false;
}

// The "No speech" lines on standard error, from whichever thread.
std::atomic<int> noSpeechLines = 0;
QtMessageHandler testHandler = nullptr;

void countNoSpeech(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("No speech")))
        ++noSpeechLines;
    testHandler(type, context, message);
}

// The voice espeak-ng took for `sentence`, asked for after `from` in its
// log, once the log tells it.
std::optional<QString> voiceFor(const QString &log, const QString &sentence, qsizetype from = 0)
{
    const qsizetype asked = log.indexOf(QStringLiteral("Requested data: |<speak>") + sentence, from);
    static const QRegularExpression voice(QStringLiteral("Successfully set voice to \"([^\"]+)\""));
    const QRegularExpressionMatch voiceSet = asked < 0 ? QRegularExpressionMatch() : voice.match(log, asked);
    return voiceSet.hasMatch() ? std::optional(voiceSet.captured(1)) : std::nullopt;
}

// The rates espeak-ng was set to, words a minute: one for each change.
QList<int> ratesIn(const QString &log)
{
    static const QRegularExpression rate(QStringLiteral("Rate set to (\\d+)"));
    QList<int> rates;
    for (const QRegularExpressionMatch &found : rate.globalMatch(log))
        rates << found.captured(1).toInt();
    return rates;
}

// When the speech service goes away.
enum class GoesAway { AfterASentence, WhileTheEngineIsMade };

DesktopSpeaker &desktopSpeaker(Services &services) { return dynamic_cast<DesktopSpeaker &>(services.speaker()); }

}  // namespace

Q_DECLARE_METATYPE(GoesAway)

class SpeechServiceTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
    int beeps_ = 0;

    void goAwayWhileSpeaking(GoesAway when)
    {
        auto service = std::make_unique<SpeechDispatcherRun>();
        QVERIFY(service->started());
        speakThrough(service->address(), config_);
        DesktopServicesIn services(builtProgramFolder(), beeps_);
        if (when == GoesAway::WhileTheEngineIsMade)
            service->pause();
        services.speaker().say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"));
        if (when == GoesAway::AfterASentence)
            QTRY_VERIFY_WITH_TIMEOUT(voiceFor(service->spoken(), QStringLiteral("Dov'è il panda?")), 120000);
        QTest::qWait(300);
        service.reset();
        for (int i = 0; i < 20; ++i) {
            services.speaker().say(QStringLiteral("Where is the panda?"), QStringLiteral("en"));
            QTest::qWait(50);
        }
        QVERIFY(desktopSpeaker(services).end());
        noSpeechLines = 0;
    }

private Q_SLOTS:
    void initTestCase()
    {
        testHandler = qInstallMessageHandler(countNoSpeech);
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher")).isEmpty(),
                 "speech-dispatcher is missing: tools/setup.sh installs it");
    }

    // No start pays for the speech libraries: sounds and a start load none.
    void nothingLoadedBeforeTheFirstSentence()
    {
        DesktopServicesIn services(builtProgramFolder(), beeps_);
        services.playSound(builtProgramFolder() + QStringLiteral("/suoni/si1.wav"));
        services.speaker().stop();
        services.speaker().setOn(true);
        QVERIFY(!speechLibrariesLoaded());
    }

    // Each sentence reaches the service's espeak-ng with a voice of its
    // language, slower than the service's own pace (170 words a minute).
    void speaksInTwoLanguages()
    {
        SpeechDispatcherRun service;
        QVERIFY(service.started());
        speakThrough(service.address(), config_);
        DesktopServicesIn services(builtProgramFolder(), beeps_);
        services.speaker().say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"));
        QTRY_VERIFY(speechLibrariesLoaded());
        QTRY_VERIFY_WITH_TIMEOUT(voiceFor(service.spoken(), QStringLiteral("Dov'è il panda?")), 120000);
        services.speaker().say(QStringLiteral("The panda is inside the red line!"), QStringLiteral("en"));
        QTRY_VERIFY_WITH_TIMEOUT(voiceFor(service.spoken(), QStringLiteral("The panda is inside the red line!")),
                                 30000);
        const QString spoken = service.spoken();
        QVERIFY(voiceFor(spoken, QStringLiteral("Dov'è il panda?"))->startsWith(QStringLiteral("it")));
        QVERIFY(
            voiceFor(spoken, QStringLiteral("The panda is inside the red line!"))->startsWith(QStringLiteral("en")));
        const QList<int> rates = ratesIn(spoken);
        QVERIFY(!rates.isEmpty());
        QVERIFY2(std::all_of(rates.begin(), rates.end(), [](int rate) { return rate < 170; }), qPrintable(spoken));
        QVERIFY(desktopSpeaker(services).end());
        QCOMPARE(noSpeechLines.load(), 0);
    }

    // With espeak-ng, as the package recommends it, every shipped language
    // is spoken with a voice of its own language.
    void everyShippedLanguageHasAVoice()
    {
        SpeechDispatcherRun service;
        QVERIFY(service.started());
        speakThrough(service.address(), config_);
        DesktopServicesIn services(builtProgramFolder(), beeps_);
        const QDir translations(QStringLiteral(ZORBATEL_TRANSLATIONS_DIR));
        for (const QString &file : translations.entryList({QStringLiteral("*.lng")}, QDir::Files)) {
            const auto values = files::readProfile(translations.filePath(file));
            QVERIFY(values);
            const QString locale = values->value(QStringLiteral("Language"), QStringLiteral("Locale"));
            // One sentence: the service marks where each sentence of a text ends.
            const QString sentence =
                speech::Sentences(
                    [&values](const QString &key) { return values->value(QStringLiteral("Strings"), key); },
                    speech::edition2Speech().regions)
                    .question(QStringLiteral("panda"));
            // Danish and Norwegian ask alike.
            const qsizetype before = service.spoken().size();
            services.speaker().say(sentence, locale);
            QTRY_VERIFY2_WITH_TIMEOUT(voiceFor(service.spoken(), sentence, before), qPrintable(file), 60000);
            const QString voice = *voiceFor(service.spoken(), sentence, before);
            QVERIFY2(voice.startsWith(QLocale(locale).name().section(u'_', 0, 0)), qPrintable(file + u' ' + voice));
            // Listed by Qt as the first voice of en_US, espeak-ng's Caribbean
            // English is no voice for a file that names no country.
            QVERIFY2(voice != QStringLiteral("en-029"), qPrintable(file + u' ' + voice));
        }
        QVERIFY(desktopSpeaker(services).end());
        QCOMPARE(noSpeechLines.load(), 0);
    }

    // A service that goes away (restarted, or killed) while the program
    // talks to it ends the speech, never the program, though its client
    // library writes to the closed socket: after a sentence, and while the
    // engine is made.
    void aServiceThatGoesAwayEndsNoProgram_data()
    {
        QTest::addColumn<GoesAway>("when");
        QTest::newRow("after a sentence") << GoesAway::AfterASentence;
        QTest::newRow("while the engine is made") << GoesAway::WhileTheEngineIsMade;
    }
    void aServiceThatGoesAwayEndsNoProgram()
    {
        QFETCH(GoesAway, when);
#ifdef __SANITIZE_ADDRESS__
        // Slowed down, the engine is made while the service goes away more
        // often, and Qt's speech-dispatcher plugin then hands libspeechd a
        // null module name, which it reads: a fault of theirs, not ours.
        if (when == GoesAway::WhileTheEngineIsMade)
            QSKIP("Qt's plugin reads a null reply of a service going away while it connects");
#endif
        // The write that would end the program comes at a moment that each
        // round may or may not hit.
        for (int round = 0; round < 3 && !QTest::currentTestFailed(); ++round)
            goAwayWhileSpeaking(when);
    }

    // A service that takes the connection and never answers, as one stuck
    // without an audio device: no call waits, the end waits a moment only
    // and says why on one line.
    void aStoppedServiceHoldsNoCaller()
    {
        SpeechDispatcherRun service;
        QVERIFY(service.started());
        speakThrough(service.address(), config_);
        service.pause();
        DesktopServicesIn services(builtProgramFolder(), beeps_);
        FreezeWatch watch(1s);
        watch.step("a hundred sentences", [&] {
            for (int i = 0; i < 100; ++i)
                services.speaker().say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"));
        });
        QTest::qWait(500);
        watch.step("an effect, a stop and switching off", [&] {
            services.playSound(builtProgramFolder() + QStringLiteral("/suoni/no.wav"));
            services.speaker().stop();
            services.speaker().setOn(false);
        });
        QTest::ignoreMessage(QtWarningMsg, "No speech: the speech service does not answer");
        bool ended = true;
        FreezeWatch(3s).step("the end", [&] { ended = desktopSpeaker(services).end(); });
        QVERIFY(!ended);
        QCOMPARE(noSpeechLines.exchange(0), 1);
        service.resume();
        QTRY_VERIFY_WITH_TIMEOUT(!speechThreadRuns(), 120000);
    }

    // No service and none to start: silence, one line on standard error.
    void noServiceAtAll()
    {
        QTemporaryDir nowhere;
        speakThrough(QStringLiteral("unix_socket:") + nowhere.filePath(QStringLiteral("speechd.sock")), config_);
        DesktopServicesIn services(builtProgramFolder(), beeps_);
        FreezeWatch watch(1s);
        watch.step("two sentences", [&] {
            services.speaker().say(QStringLiteral("Dov'è il panda?"), QStringLiteral("it"));
            services.speaker().say(QStringLiteral("Where is the panda?"), QStringLiteral("en"));
        });
        QTRY_VERIFY_WITH_TIMEOUT(noSpeechLines.load() > 0, 30000);
        QVERIFY(desktopSpeaker(services).end());
        QCOMPARE(noSpeechLines.exchange(0), 1);
    }
};

QTEST_GUILESS_MAIN(SpeechServiceTest)
#include "SpeechServiceTest.moc"
