#include "NoDisplayGuard.h"

#include "shell/files/OneLine.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace zorbatel {

namespace {

// The guard at work: Qt's message handler is a plain function.
NoDisplayGuard *working = nullptr;

// Why Qt could not open a display, told by what it said of each platform
// it tried: empty when it was something else.
QString whyNoDisplay(const QString &message)
{
    static const QLatin1String x11("could not connect to display");
    if (const qsizetype at = message.indexOf(x11); at >= 0) {
        const QString display = message.mid(at + x11.size()).trimmed();
        return display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                 : QStringLiteral("cannot open DISPLAY ") + display;
    }
    if (message.contains(QLatin1String("wl_display"))) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return display.isEmpty() ? QStringLiteral("WAYLAND_DISPLAY is not set")
                                 : QStringLiteral("cannot open WAYLAND_DISPLAY ") + display;
    }
    return {};
}

}  // namespace

NoDisplayGuard::NoDisplayGuard(QString programName) : programName_(std::move(programName))
{
    working = this;
    previous_ = qInstallMessageHandler(&NoDisplayGuard::hold);
}

NoDisplayGuard::~NoDisplayGuard() { release(); }

void NoDisplayGuard::release()
{
    if (working != this)
        return;
    qInstallMessageHandler(previous_);
    working = nullptr;
    QMutexLocker lock(&mutex_);
    passOn();
}

void NoDisplayGuard::hold(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    NoDisplayGuard *guard = working;
    if (!guard)
        return;
    QMutexLocker lock(&guard->mutex_);
    // Passed on, a fatal message must not end the program before its line.
    guard->held_.push_back({type == QtFatalMsg ? QtCriticalMsg : type, context.file, context.function, context.category,
                            context.line, text});
    // Qt gives up making the application object: it would abort next.
    if (type == QtFatalMsg)
        guard->giveUp();
}

void NoDisplayGuard::giveUp()
{
    const QString why = reason();
    QString line = programName_ + QStringLiteral(": no graphical display found");
    if (why.isEmpty())
        passOn();  // something else went wrong: Qt's own words tell what
    else
        line += QStringLiteral(" (%1)").arg(why);
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::fflush(stderr);
    // Half made, the application object must not be torn down.
    std::_Exit(1);
}

void NoDisplayGuard::passOn()
{
    for (const HeldMessage &m : held_) {
        const QMessageLogContext context(m.file.constData(), m.line, m.function.constData(), m.category.constData());
        previous_(m.type, context, m.text);
    }
    held_.clear();
}

QString NoDisplayGuard::reason() const
{
    QStringList reasons;
    for (const HeldMessage &m : held_) {
        const QString why = whyNoDisplay(m.text);
        if (!why.isEmpty() && !reasons.contains(why))
            reasons << why;
    }
    return files::oneLine(reasons.join(QStringLiteral("; ")));
}

}  // namespace zorbatel
