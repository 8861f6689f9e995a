// The real speech module through the real desktop services, against a
// speech-dispatcher that each test starts for itself, stops, or leaves out.
#include "tests/support/DesktopServicesIn.h"
#include "tests/support/FreezeWatch.h"
#include "tests/support/SpeechDispatcherRun.h"

#include <QtTest>

#include <atomic>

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

DesktopSpeaker &desktopSpeaker(Services &services) { return dynamic_cast<DesktopSpeaker &>(services.speaker()); }

}  // namespace

class SpeechServiceTest : public QObject {
    Q_OBJECT
    QTemporaryDir config_;
    int beeps_ = 0;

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
        QTRY_VERIFY_WITH_TIMEOUT(service.spoken().contains(QStringLiteral("Requested data: |<speak>Dov'è il panda?")),
                                 120000);
        services.speaker().say(QStringLiteral("The panda is inside the red line!"), QStringLiteral("en"));
        QTRY_VERIFY_WITH_TIMEOUT(
            service.spoken().contains(QStringLiteral("Requested data: |<speak>The panda is inside the red line!")),
            30000);
        const QString spoken = service.spoken();
        QVERIFY(spoken.contains(QStringLiteral("Successfully set voice to \"it")));
        QVERIFY(spoken.contains(QStringLiteral("Successfully set voice to \"en")));
        static const QRegularExpression rate(QStringLiteral("Rate set to (\\d+)"));
        const QRegularExpressionMatch lastRate = [&] {
            QRegularExpressionMatch last;
            for (const QRegularExpressionMatch &found : rate.globalMatch(spoken))
                last = found;
            return last;
        }();
        QVERIFY(lastRate.hasMatch());
        QVERIFY2(lastRate.captured(1).toInt() < 170, qPrintable(lastRate.captured(0)));
        QVERIFY(desktopSpeaker(services).end());
        QCOMPARE(noSpeechLines.load(), 0);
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
