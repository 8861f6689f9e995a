#pragma once

#include <QLockFile>
#include <QString>

namespace zorbatel {

// Tells whether another copy of the program runs. The lock is held for the
// whole run; a lock left by a copy that crashed is recovered.
class SingleInstance {
public:
    // `lockPath` defaults to a file named after the program in the user's
    // runtime or temporary folder.
    explicit SingleInstance(const QString &programName, const QString &lockPath = {});

    bool anotherCopyRuns() const { return !locked_; }

private:
    QLockFile lock_;
    bool locked_ = false;
};

}  // namespace zorbatel
