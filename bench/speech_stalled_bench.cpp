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
Figures answers(const std::function<void()> &started = [] {})
{
    int beeps = 0;
    testing::DesktopServicesIn services(QStringLiteral(ZORBATEL_PROGRAM_DIR), beeps);
    const QString effect = QStringLiteral(ZORBATEL_PROGRAM_DIR "/suoni/si1.wav");
    const auto answer = [&] {
        services.playSound(effect);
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

void print(const QString &service, const Figures &figures)
{
    const QString name = QStringLiteral("effect and sentence, speech service %1, ").arg(service);
    bench::printFigure(name + QStringLiteral("first (starts the speech thread)"), figures.first, QStringLiteral("ms"),
                       OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("median"), bench::median(figures.others), QStringLiteral("ms"),
                       OneFrameMilliseconds);
    bench::printFigure(name + QStringLiteral("slowest of %1").arg(Sentences),
                       *std::max_element(figures.others.begin(), figures.others.end()), QStringLiteral("ms"),
                       OneFrameMilliseconds);
}

}  // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir config;
    {
        testing::SpeechDispatcherRun service;
        if (!service.started())
            qFatal("cannot start speech-dispatcher");
        testing::speakThrough(service.address(), config);
        // The others once the first sentence was heard: the engine is made.
        print(QStringLiteral("answering"), answers([&service] {
                  for (int wait = 0; wait < 1200 && !service.spoken().contains(QStringLiteral("Requested data"));
                       ++wait)
                      QThread::msleep(100);
              }));
        service.pause();
        print(QStringLiteral("stopped"), answers());
    }
    const QTemporaryDir nowhere;
    testing::speakThrough(QStringLiteral("unix_socket:") + nowhere.filePath(QStringLiteral("none.sock")), config);
    print(QStringLiteral("missing"), answers());
    // The thread left stuck by the stopped service holds the end: go at once.
    std::fflush(nullptr);
    std::_Exit(0);
}
