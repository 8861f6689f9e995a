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
    bench::printFigure(name + QStringLiteral("stalled server, first (starts the audio), median"),
                       bench::median(firstWith), QStringLiteral("ms"), OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("stalled server, median"), bench::median(with.others),
                       QStringLiteral("ms"), OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("stalled server, slowest of %1").arg(Answers),
                       *std::max_element(with.others.begin(), with.others.end()), QStringLiteral("ms"),
                       OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("stalled server and speech service, first, median"),
                       bench::median(firstSpoken), QStringLiteral("ms"), OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("stalled server and speech service, median"), bench::median(spoken.others),
                       QStringLiteral("ms"), OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("stalled server and speech service, slowest of %1").arg(Answers),
                       *std::max_element(spoken.others.begin(), spoken.others.end()), QStringLiteral("ms"),
                       OneFrameMilliseconds);
    bench::printInfo(name + QStringLiteral("no sound, first, median"), bench::median(firstWithout),
                     QStringLiteral("ms"));
    bench::printInfo(name + QStringLiteral("no sound, median"), bench::median(without.others), QStringLiteral("ms"));
    bench::printInfo(name + QStringLiteral("no sound, slowest of %1").arg(Answers),
                     *std::max_element(without.others.begin(), without.others.end()), QStringLiteral("ms"));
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
