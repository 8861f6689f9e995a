#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

namespace zorbatel::testing {

// Makes a folder one that nothing can be added to or renamed in: read-only
// for a user, immutable for the superuser (whom permissions do not stop),
// until the lock goes.
class FolderLock {
public:
    explicit FolderLock(QString folder) : folder_(std::move(folder))
    {
        locked_ = superuser_ ? QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder_}) == 0
                             : QFile::setPermissions(folder_, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~FolderLock()
    {
        if (!locked_)
            return;
        if (superuser_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder_});
        else
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // False where the file system cannot do it.
    bool locked() const { return locked_; }

private:
    QString folder_;
    bool superuser_ = ::geteuid() == 0;
    bool locked_ = false;
};

}  // namespace zorbatel::testing
