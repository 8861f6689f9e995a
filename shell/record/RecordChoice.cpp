#include "RecordChoice.h"

#include "RecordLine.h"
#include "SafeText.h"

#include "shell/files/ProfileFile.h"

#include <QDir>

namespace zorbatel::record {

bool classRecordOn(const QString &classFolder)
{
    const auto value = files::readProfileValue(QDir(classFolder).filePath(ClassSettingsFile.toString()),
                                               ClassRecordSection.toString(), ClassRecordKey.toString());
    if (!value)
        return false;
    const QString on = value->trimmed().toLower();
    return on == u"on" || on == u"yes" || on == u"true" || on == u"1";
}

RecordChoice recordChoice(const std::optional<QString> &child, const QString &classFolder)
{
    if (child)
        return {true, safeText(*child, MaxTextField)};
    return {classRecordOn(classFolder), {}};
}

}  // namespace zorbatel::record
