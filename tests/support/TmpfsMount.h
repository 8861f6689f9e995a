#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace zorbatel::testing {

// A small tmpfs mounted on a folder for the life of the object, where the
// test may mount (the superuser); `options` as mount takes them ("ro").
class TmpfsMount {
public:
    explicit TmpfsMount(QString folder, const QString &options = QStringLiteral("size=64k"))
        : folder_(std::move(folder))
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), {"-t", "tmpfs", "-o", options, "tmpfs", folder_});
        mounted_ = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    }
    ~TmpfsMount()
    {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {folder_});
    }
    TmpfsMount(const TmpfsMount &) = delete;
    TmpfsMount &operator=(const TmpfsMount &) = delete;

    bool mounted() const { return mounted_; }

private:
    QString folder_;
    bool mounted_ = false;
};

// Fills the file system that holds `folder` to the last byte.
inline bool fillFileSystem(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'x');
    while (filler.write(block) > 0) {}
    while (filler.write("x", 1) == 1) {}
    return true;
}

}  // namespace zorbatel::testing
