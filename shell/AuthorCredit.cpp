#include "AuthorCredit.h"

#include "BoxTexts.h"

#include <QDir>
#include <QFileInfo>

namespace zorbatel {

namespace {

// The installed layout puts the guide at a fixed place relative to the
// program folder, whatever the prefix; a program run where it was built has
// its guide in the source tree instead.
QString guideLine(const QString &programFolder, const files::TextLookup &lookup)
{
    const QString installed =
        QDir::cleanPath(QDir(programFolder).absoluteFilePath(QStringLiteral(ZORBATEL_README_FROM_PROGRAM_FOLDER)));
    if (QFileInfo(installed).isFile())
        return BoxTexts::text(lookup, "About.Guide").arg(installed);
    return BoxTexts::text(lookup, "About.GuideBesideSource");
}

}  // namespace

QString AuthorCredit(const QString &programFolder, const files::TextLookup &lookup)
{
    return QStringLiteral("Zorbatel " ZORBATEL_VERSION ", ") + BoxTexts::text(lookup, "About.Subtitle")
        + QStringLiteral("  \r\n ----------------------- \r\n") + BoxTexts::text(lookup, "About.Licence")
        + QStringLiteral("\r\n") + guideLine(programFolder, lookup);
}

}  // namespace zorbatel
