#pragma once

#include "ShowRequest.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace zorbatel {

// Tells whether another copy of the program runs for this user on this
// display. The first copy holds a kernel lock on a file for its whole run, so
// only a live process can keep later starts out: the file's content, age or
// host never matter, and a copy that crashed leaves nothing that blocks. When
// no lock can be made at all, the program runs anyway (a second copy is the
// lesser harm) and says why on standard error.
class SingleInstance {
public:
    // `display` tells graphical sessions apart (see currentDisplay()); the
    // lock lives in `folder`, by default the user's runtime folder.
    SingleInstance(const QString &programName, const QString &display, const QString &folder = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    bool anotherCopyRuns() const { return anotherCopyRuns_; }

    // Asks the copy that runs to bring its current window to the front,
    // handing on this start's activation token (launcherActivationToken()).
    void askRunningCopyToShow(const QByteArray &activationToken = {}) const;
    // The first copy: `show` runs each time a later start asks, with that
    // start's token. Needs the application object.
    void answerLaterStarts(ShowHandler show);

    QString lockPath() const { return base_ + QStringLiteral(".lock"); }
    QString socketPath() const { return base_ + QStringLiteral(".socket"); }

private:
    QString programName_;
    QString base_;
    int lockFd_ = -1;
    bool anotherCopyRuns_ = false;
    std::unique_ptr<ShowRequestListener> listener_;
};

// The display the application object has opened, as a name that tells it
// from any other display of this machine. `arguments` are the program's own
// (Qt's "-display" chooses another X display than $DISPLAY).
QString currentDisplay(const QStringList &arguments);

}  // namespace zorbatel
