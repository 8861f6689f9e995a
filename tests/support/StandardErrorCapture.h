#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryFile>

#include <cstdio>

#include <unistd.h>

namespace zorbatel::testing {

// What the code under test writes on standard error while the capture
// lives; standard error is given back when it goes.
class StandardErrorCapture {
public:
    StandardErrorCapture()
    {
        std::fflush(stderr);
        if (file_.open())
            saved_ = ::dup(STDERR_FILENO);
        if (saved_ >= 0)
            ::dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    StandardErrorCapture(const StandardErrorCapture &) = delete;
    StandardErrorCapture &operator=(const StandardErrorCapture &) = delete;

    QString text() const
    {
        std::fflush(stderr);
        QFile written(file_.fileName());
        return written.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(written.readAll()) : QString();
    }

private:
    QTemporaryFile file_;
    int saved_ = -1;
};

}  // namespace zorbatel::testing
