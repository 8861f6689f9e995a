#include "LostDisplayExit.h"

#include <QString>

#include <cstdio>
#include <cstdlib>

namespace zorbatel {

namespace {

// The watch at work: Qt's message handler is a plain function.
LostDisplayExit *working = nullptr;

}  // namespace

LostDisplayExit::LostDisplayExit()
{
    if (working)
        return;
    working = this;
    previous_ = qInstallMessageHandler(&LostDisplayExit::watch);
}

LostDisplayExit::~LostDisplayExit()
{
    if (working != this)
        return;
    qInstallMessageHandler(previous_);
    working = nullptr;
}

void LostDisplayExit::watch(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (const LostDisplayExit *watching = working; watching && watching->previous_)
        watching->previous_(type, context, text);
    // Qt calls exit(1) right after these words.
    if (text.startsWith(QLatin1String("The X11 connection broke"))) {
        // Not every stream: a service's client may hold its own locked.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }
}

}  // namespace zorbatel
