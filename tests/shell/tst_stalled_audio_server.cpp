// A sound server that takes the connection and never answers: the first
// answer, whose sound starts the audio system, is scored and painted at once,
// and the next click is served. (The program's own end with the server
// stalled is tried end to end: it ends the process.)
#include "bench/support/DrivenProgram.h"
#include "tests/support/DesktopServicesIn.h"
#include "tests/support/FreezeWatch.h"
#include "tests/support/StalledAudioServer.h"

#include <QtTest>

using namespace zorbatel;
using namespace std::chrono_literals;
using zorbatel::bench::DrivenProgram;
using zorbatel::testing::FreezeWatch;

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
        std::optional<DrivenProgram> driven(std::in_place, Edition::Two, *services);
        driven->start().close();
        ExerciseWindow &window = driven->exercise(1);
        window.show();
        watch.step("the first answer", [&] {
            DrivenProgram::answerWrong(window);
            window.window()->grab();
        });
        QCOMPARE(int(window.scoreboard().wrong()), 1);
        watch.step("the events after the first answer", [] { QTest::qWait(500); });
        watch.step("the next answer", [&] {
            DrivenProgram::answerRight(window);
            window.window()->grab();
        });
        QCOMPARE(int(window.scoreboard().correct()), 1);
        watch.step("the events after the next answer", [] { QTest::qWait(500); });
        watch.step("the windows' end", [&] {
            driven.reset();
            services.reset();
        });
    }
};

QTEST_MAIN(StalledAudioServerTest)
#include "tst_stalled_audio_server.moc"
