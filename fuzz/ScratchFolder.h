#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

// A folder of the fuzz run's own for the files it makes, in memory where
// the machine allows (/dev/shm), removed when the run ends.
inline const QString &scratchFolder()
{
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/zorbatel-fuzz-XXXXXX")
                                       : QDir::tempPath() + QStringLiteral("/zorbatel-fuzz-XXXXXX"));
    static const QString path = QFileInfo(dir.path()).canonicalFilePath();
    return path;
}
