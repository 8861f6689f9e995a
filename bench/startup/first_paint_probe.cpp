// Starts a program on the X display and watches the middle of the screen,
// which every start window covers, until its first paint shows there.
//
//   first_paint_probe [--click X,Y] PROGRAM
//
// Prints "first-paint-ms N" (from the start of the process), then, once the
// program has settled (after the click, when given, and the repaint it
// brings), "resident-mib M"; then ends the program. The screen must start
// black (Xvfb -br).
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

#include <cstdio>
#include <optional>

namespace {

constexpr int Watched = 8;  // pixels each side of the middle
constexpr int TimeoutMilliseconds = 20000;
constexpr int SettleMilliseconds = 1500;

QImage middleOfScreen()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint middle = screen->geometry().center();
    return screen->grabWindow(0, middle.x() - Watched, middle.y() - Watched, 2 * Watched, 2 * Watched).toImage();
}

bool allBlack(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}

// Polls until `changed` holds for the middle of the screen; the elapsed
// milliseconds, or nothing on time-out or when the program ends.
template <typename Changed>
std::optional<double> waitFor(QProcess &program, const QElapsedTimer &clock, Changed changed)
{
    while (clock.elapsed() < TimeoutMilliseconds && program.state() == QProcess::Running) {
        if (changed(middleOfScreen()))
            return clock.nsecsElapsed() / 1e6;
        QThread::usleep(500);
    }
    return std::nullopt;
}

double residentMiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+) kB"));
    const QRegularExpressionMatch match = rss.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 1024.0 : 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString click;
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--click")) {
        click = arguments[1];
        arguments = arguments.mid(2);
    }
    if (arguments.size() != 1 || !allBlack(middleOfScreen())) {
        std::fprintf(stderr, "usage: first_paint_probe [--click X,Y] PROGRAM (on a black screen)\n");
        return 2;
    }

    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    program.start(arguments[0], {});
    if (!program.waitForStarted()) {
        std::fprintf(stderr, "%s did not start\n", qPrintable(arguments[0]));
        return 1;
    }
    const auto painted = waitFor(program, clock, [](const QImage &image) { return !allBlack(image); });
    if (!painted) {
        std::fprintf(stderr, "%s painted nothing in the middle of the screen\n", qPrintable(arguments[0]));
        program.kill();
        program.waitForFinished();
        return 1;
    }
    std::printf("first-paint-ms %.1f\n", *painted);

    QThread::msleep(SettleMilliseconds);
    if (!click.isEmpty()) {
        const QImage before = middleOfScreen();
        const QStringList at = click.split(u',');
        QProcess::execute(
            QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), at.value(0), at.value(1), QStringLiteral("click"), QStringLiteral("1")});
        if (!waitFor(program, clock, [&before](const QImage &image) { return image != before; }))
            std::fprintf(stderr, "the click at %s changed nothing in the middle of the screen\n", qPrintable(click));
        QThread::msleep(SettleMilliseconds);
    }
    std::printf("resident-mib %.1f\n", residentMiB(program.processId()));
    std::fflush(stdout);
    program.terminate();
    if (!program.waitForFinished(5000)) {
        program.kill();
        program.waitForFinished();
    }
    return 0;
}
