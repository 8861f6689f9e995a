// Time of an answer with the sounds on and a sound server that takes the
// connection and never answers, both programs, offscreen, through the real
// desktop services, sound module and sounds: the click, the window painted
// (grab) and the next posted event served. The first answer starts the
// audio system; the others play their sounds while it is still stuck. The
// same answers without sounds come first, as the figures to compare with;
// then the same again with the lesson said aloud while the speech service is
// stopped too (SIGSTOP: it takes the connection and never answers).
#include "support/AnswerTime.h"
#include "support/Figures.h"

#include "shell/exercise/SpokenLesson.h"
#include "shell/services/DesktopServices.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/SpeechDispatcherRun.h"
#include "tests/support/StalledAudioServer.h"

#include <QApplication>

#include <functional>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

constexpr int Answers = 400;
// Each first answer with a program of its own; its sound thread, stuck like
// the first one, takes a second to give up when the program goes.
constexpr int FirstAnswers = 10;
constexpr double OneFrameMilliseconds = 16.7;

struct Figures {
    double first = 0;  // the answer that starts the audio system
    std::vector<double> others;
};

// The first answer, then `more` right and wrong answers by turns.
Figures answers(ProgramFixture &driven, int more)
{
    Form &window = driven.showWindow(1);
    const auto answerWrong = [&] { driven.answerWrong(window); };
    const auto answerRight = [&] { driven.answerRight(window); };
    Figures figures;
    figures.first = bench::timedAnswer(window, answerWrong);
    for (int i = 0; i < more / 2; ++i) {
        figures.others.push_back(bench::timedAnswer(window, answerRight));
        ProgramFixture::goOn(window);
        figures.others.push_back(bench::timedAnswer(window, answerWrong));
        if (i % 100 == 0)
            driven.forgetRecords();
    }
    window.close();
    ProgramFixture::settle();
    return figures;
}

// The figures of the first of `FirstAnswers` programs that `answerIn` makes
// and answers in, and the first answer of each.
std::pair<Figures, std::vector<double>> firstAnswers(const std::function<Figures(int more)> &answerIn)
{
    Figures whole;
    std::vector<double> firsts;
    for (int i = 0; i < FirstAnswers; ++i) {
        const Figures figures = answerIn(i == 0 ? Answers : 0);
        firsts.push_back(figures.first);
        if (i == 0)
            whole = figures;
    }
    return {whole, firsts};
}

// The first answers' median, the others' median and the slowest of them;
// measured against one frame where `targeted`, else for comparison only.
void print(const QString &series, const std::vector<double> &firsts, const Figures &figures, bool targeted)
{
    const auto figure = [targeted](const QString &what, double value) {
        if (targeted)
            bench::printFigure(what, value, QStringLiteral("ms"), OneFrameMilliseconds);
        else
            bench::printInfo(what, value, QStringLiteral("ms"));
    };
    figure(series + QStringLiteral("first (starts the services), median"), bench::median(firsts));
    figure(series + QStringLiteral("median"), bench::median(figures.others));
    figure(series + QStringLiteral("slowest of %1").arg(Answers),
           *std::max_element(figures.others.begin(), figures.others.end()));
}

void measureEdition(int edition, const QString &programName)
{
    // Without sounds first: the same answers with the pictures and fonts
    // already at hand, to compare with.
    const auto [without, firstWithout] = firstAnswers([&](int more) {
        ProgramFixture silent(edition);
        silent.services.folder = QStringLiteral(ZORBATEL_PROGRAM_DIR);
        return answers(silent, more);
    });
    const auto [with, firstWith] = firstAnswers([&](int more) {
        // The benchmark runs from the program folder, beside the sound module and sounds.
        DesktopServices services(programName);
        ProgramFixture driven(edition, services);
        return answers(driven, more);
    });
    const auto [spoken, firstSpoken] = firstAnswers([&](int more) {
        DesktopServices services(programName);
        ProgramFixture driven(edition, services);
        const SpokenLesson lesson(driven.program);
        return answers(driven, more);
    });

    const QString name = programName + QStringLiteral(" answer, ");
    print(name + QStringLiteral("stalled server, "), firstWith, with, true);
    print(name + QStringLiteral("stalled server and speech service stopped, "), firstSpoken, spoken, true);
    print(name + QStringLiteral("no sound, "), firstWithout, without, false);
}

}  // namespace

int main(int argc, char *argv[])
{
    // The speech service's voices find a working audio system.
    testing::SpeechDispatcherRun speech;
    if (!speech.started())
        qFatal("cannot start speech-dispatcher");
    const QTemporaryDir speechConfig;
    testing::speakThrough(speech.address(), speechConfig);
    speech.pause();
    // Before anything of the program reaches for the audio system.
    const testing::StalledAudioServer server;
    if (!server.listening())
        qFatal("cannot make the stalled sound server");
    QApplication app(argc, argv);
    measureEdition(2, QStringLiteral("zorbatel2"));
    measureEdition(1, QStringLiteral("zorbatel"));
    return 0;
}
