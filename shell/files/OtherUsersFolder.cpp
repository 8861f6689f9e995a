/*
 * Climbs from the cleaned absolute path up to the root and answers true at the first owner that is
 * not the superuser; other processes get false at once.
 */
#include "OtherUsersFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel::files {

bool superuserInAnotherUsersFolder(const QString &path)
{
    if (::geteuid() != 0)
        return false;
    for (QString folder = QDir::cleanPath(QFileInfo(path).absoluteFilePath());; folder = QFileInfo(folder).path()) {
        struct stat status {};
        // Parts that do not exist yet are passed over.
        if (::stat(QFile::encodeName(folder).constData(), &status) == 0 && status.st_uid != 0)
            return true;
        if (folder == u"/")
            return false;
    }
}

}  // namespace zorbatel::files
