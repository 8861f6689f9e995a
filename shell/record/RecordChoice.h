#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace zorbatel::record {

// Recording is on for a class when the class-wide settings file
// (/etc/zorbatel/LangSetting.ini) says so in its own section:
//
//   [Record]
//   Enabled=on
//
// ("on", "yes", "true" or "1", in any letter case; anything else, or no
// such line, is off), and for one run when the child's name is given
// (--child NAME). Off, nothing is written.
inline constexpr QStringView DefaultClassFolder = u"/etc/zorbatel";
inline constexpr QStringView ClassSettingsFile = u"LangSetting.ini";
inline constexpr QStringView ClassRecordSection = u"Record";
inline constexpr QStringView ClassRecordKey = u"Enabled";

struct RecordChoice {
    bool on = false;
    QString child;  // empty when no name was given
};

bool classRecordOn(const QString &classFolder = DefaultClassFolder.toString());

// `child` as given after --child: any name given turns recording on, and
// is kept as safeText makes it.
RecordChoice recordChoice(const std::optional<QString> &child,
                          const QString &classFolder = DefaultClassFolder.toString());

}  // namespace zorbatel::record
