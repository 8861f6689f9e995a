// A sound server that takes the connection and never answers: the first
// answer, whose sound starts the audio system, is scored and painted at once,
// and the next click is served. (The program's own end with the server
// stalled is tried end to end: it ends the process.)
#include "tests/support/DesktopServicesIn.h"
#include "tests/support/FreezeWatch.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/StalledAudioServer.h"

#include <QtTest>

using namespace zorbatel;
using namespace std::chrono_literals;
using zorbatel::testing::FreezeWatch;
using zorbatel::testing::ProgramFixture;

class StalledAudioServerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersDoNotWaitForTheServer()
    {
        // Before anything in this process reaches for the audio system.
        const testing::StalledAudioServer server;
        QVERIFY(server.listening());
        FreezeWatch watch(5s);
        int beeps = 0;
        std::optional<testing::DesktopServicesIn> services(std::in_place, testing::builtProgramFolder(), beeps);
        std::optional<ProgramFixture> driven(std::in_place, 2, *services);
        Form &window = driven->showWindow(1);
        watch.step("the first answer", [&] {
            driven->answerWrong(window);
            window.window()->grab();
        });
        QCOMPARE(ProgramFixture::score(window).wrong(), 1);
        watch.step("the events after the first answer", [] { QTest::qWait(500); });
        watch.step("the next answer", [&] {
            driven->answerRight(window);
            window.window()->grab();
        });
        QCOMPARE(ProgramFixture::score(window).correct(), 1);
        watch.step("the events after the next answer", [] { QTest::qWait(500); });
        watch.step("the windows' end", [&] {
            driven.reset();
            services.reset();
        });
    }
};

QTEST_MAIN(StalledAudioServerTest)
#include "tst_stalled_audio_server.moc"
