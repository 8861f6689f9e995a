#include "AuthorCredit.h"

#include <QDir>
#include <QFileInfo>

namespace zorbatel {

namespace {

// The installed layout puts the guide at a fixed place relative to the
// program folder, whatever the prefix; a program run where it was built has
// its guide in the source tree instead.
QString guideLine(const QString &programFolder)
{
    const QString installed =
        QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral(ZORBATEL_README_FROM_PROGRAM_FOLDER)));
    if (QFileInfo(installed).isFile())
        return QStringLiteral("Guida: ") + installed;
    return QStringLiteral("Guida: README.md, accanto al codice del programma");
}

}  // namespace

QString AuthorCredit(const QString &programFolder)
{
    return QStringLiteral("Zorbatel " ZORBATEL_VERSION ", il gioco del dentro e del fuori  \r\n"
                          " ----------------------- \r\n"
                          "Software libero: GNU GPL versione 3 o successiva\r\n")
        + guideLine(programFolder);
}

}  // namespace zorbatel
