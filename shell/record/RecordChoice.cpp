#include "RecordChoice.h"

#include "RecordLine.h"
#include "SafeText.h"

#include "shell/ExitStatus.h"

#include "shell/files/OneLine.h"
#include "shell/files/ProfileFile.h"

namespace zorbatel::record {

bool classRecordOn(const QString &classFolder)
{
    const auto value = files::readProfileValue(files::classSettingsFile(classFolder), ClassRecordSection.toString(),
                                               ClassRecordKey.toString());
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

CommandAnswer setClassRecord(bool on, const QString &program, const QString &classFolder)
{
    const QString state = on ? QStringLiteral("on") : QStringLiteral("off");
    const QString file = files::oneLine(files::classSettingsFile(classFolder));
    const std::error_code error =
        files::writeClassValue(classFolder, ClassRecordSection.toString(), ClassRecordKey.toString(), state);
    if (error)
        return {files::writeExitStatus(error),
                {},
                program + QStringLiteral(": ") + files::classWriteFailure(error, file) + u'\n'};
    return {ExitDone,
            QStringLiteral("The teacher's record is now %1 for every user of both programs (%2)\n").arg(state, file),
            {}};
}

}  // namespace zorbatel::record
