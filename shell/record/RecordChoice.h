#pragma once

#include "shell/CommandAnswer.h"
#include "shell/files/ClassSettings.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace zorbatel::record {

// Recording is on for a class when the class-wide switch (see
// files::ClassSwitch) [Record] Enabled says so (anything else, or no such
// line, is off), and for one run when the child's name is given (--child
// NAME). Off, nothing is written.
inline constexpr QStringView ClassRecordSection = u"Record";
inline constexpr QStringView ClassRecordKey = u"Enabled";

struct RecordChoice {
    bool on = false;
    QString child;  // empty when no name was given
};

bool classRecordOn(const QString &classFolder = files::DefaultClassFolder.toString());

// `child` as given after --child: any name given turns recording on, and
// is kept as safeText makes it.
RecordChoice recordChoice(const std::optional<QString> &child,
                          const QString &classFolder = files::DefaultClassFolder.toString());

// `--set-class-record on|off` of `program`: the class-wide switch written.
CommandAnswer setClassRecord(bool on, const QString &program,
                             const QString &classFolder = files::DefaultClassFolder.toString());

}  // namespace zorbatel::record
