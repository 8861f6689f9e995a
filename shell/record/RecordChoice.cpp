/*
 * Reads and writes the class-wide record switch through files::ClassSwitch, and decides for each
 * run whether recording is on.
 */
#include "RecordChoice.h"

#include "RecordLine.h"
#include "SafeText.h"

namespace zorbatel::record {

namespace {
constexpr files::ClassSwitch ClassRecord{ClassRecordSection, ClassRecordKey, u"The teacher's record"};
}  // namespace

bool classRecordOn(const QString &classFolder)
{
    return files::readClassSwitch(ClassRecord, classFolder).value_or(false);
}

RecordChoice recordChoice(const std::optional<QString> &child, const QString &classFolder)
{
    // A given name wins over the class switch, even an empty one, since only the optional's
    // presence is tested.
    if (child)
        return {true, safeText(*child, MaxTextField)};
    return {classRecordOn(classFolder), {}};
}

CommandAnswer setClassRecord(bool on, const QString &program, const QString &classFolder)
{
    return files::setClassSwitch(ClassRecord, on, program, classFolder);
}

}  // namespace zorbatel::record
