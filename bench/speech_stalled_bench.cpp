// What a sentence costs the windows' thread, through the real desktop
// services and speech module: with speech-dispatcher answering, stopped
// (SIGSTOP: it takes the connection and never answers, as one stuck without
// an audio device), and missing. Each sentence is asked as an answer asks it:
// the effect first, then the words; the first one starts the speech thread.
#include "support/Figures.h"
#include "tests/support/DesktopServicesIn.h"
#include "tests/support/SpeechDispatcherRun.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

using namespace zorbatel;

namespace {

constexpr int Sentences = 2000;
constexpr double OneFrameMilliseconds = 16.7;

struct Figures {
    double first = 0;
    std::vector<double> others;
};

double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

// `started` runs after the first answer: it may wait for the service.
Figures answers(
    bool speaking, const std::function<void()> &started = [] {})
{
    int beeps = 0;
    testing::DesktopServicesIn services(QStringLiteral(ZORBATEL_PROGRAM_DIR), beeps);
    const QString effect = QStringLiteral(ZORBATEL_PROGRAM_DIR "/suoni/si1.wav");
    const auto answer = [&] {
        services.playSound(effect);
        if (speaking)
            services.speaker().say(QStringLiteral("Il panda è dentro la linea rossa!"), QStringLiteral("it"));
    };
    Figures figures;
    figures.first = timed(answer);
    started();
    for (int i = 0; i < Sentences; ++i) {
        figures.others.push_back(timed(answer));
        if (i % 100 == 0)
            QCoreApplication::processEvents();
    }
    return figures;
}

double percentile99(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() * 99 / 100];
}

// The slowest answer of thousands on a shared machine is the scheduler's:
// the effect alone has such outliers too, so it only informs.
void print(const QString &name, const Figures &figures)
{
    bench::printFigure(name + QStringLiteral("first (starts the threads)"), figures.first, QStringLiteral("ms"),
                       OneFrameMilliseconds);
    bench::printInfo(name + QStringLiteral("median"), bench::median(figures.others), QStringLiteral("ms"));
    bench::printFigure(name + QStringLiteral("99th percentile"), percentile99(figures.others), QStringLiteral("ms"),
                       OneFrameMilliseconds);
    bench::printInfo(name + QStringLiteral("slowest of %1").arg(Sentences),
                     *std::max_element(figures.others.begin(), figures.others.end()), QStringLiteral("ms"));
}

QString withService(const char *state)
{
    return QStringLiteral("effect and sentence, speech service %1, ").arg(QLatin1String(state));
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir config;
    {
        // As installed: a client that connects lists every voice variant.
        testing::SpeechDispatcherRun service(testing::SpeechDispatcherRun::Voices::Installed);
        if (!service.started())
            qFatal("cannot start speech-dispatcher");
        testing::speakThrough(service.address(), config);
        // The others once the first sentence was heard: the engine is made.
        // The effect alone first: the figures to compare with.
        print(QStringLiteral("effect alone, "), answers(false));
        print(withService("answering"), answers(true, [&service] {
                  QElapsedTimer heard;
                  heard.start();
                  while (heard.elapsed() < 120000 && !service.spoken().contains(QStringLiteral("Requested data")))
                      QThread::msleep(20);
                  // The speech thread's own start: Qt lists every voice of the service.
                  bench::printInfo(QStringLiteral("first sentence given to the voice (after its effect), after"),
                                   heard.elapsed(), QStringLiteral("ms"));
              }));
        service.pause();
        print(withService("stopped"), answers(true));
    }
    const QTemporaryDir nowhere;
    testing::speakThrough(QStringLiteral("unix_socket:") + nowhere.filePath(QStringLiteral("none.sock")), config);
    print(withService("missing"), answers(true));
    // The thread left stuck by the stopped service holds the end: go at once
    // (its client's stream stays locked, so only our own output is flushed).
    std::fflush(stdout);
    std::_Exit(0);
}
