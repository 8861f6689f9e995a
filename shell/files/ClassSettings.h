#pragma once

#include "shell/CommandAnswer.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <system_error>

namespace zorbatel::files {

// The class-wide settings of both programs, one file an administrator
// writes for every user of a computer: the class language of edition 2 and
// the switches of the teacher's record and of speech.
inline constexpr QStringView DefaultClassFolder = u"/etc/zorbatel";
inline constexpr QStringView ClassSettingsFileName = u"LangSetting.ini";

QString classSettingsFile(const QString &classFolder);

// Sets one value, creating the class folder if needed; the file is replaced
// whole (see writeProfileValue).
std::error_code writeClassValue(const QString &classFolder, const QString &section, const QString &key,
                                const QString &value);

// The exit status of a write that failed with `error` (ExitDone for none),
// the same for every file the commands write.
int writeExitStatus(const std::error_code &error);

// Why a class-wide setting was not written, for its administrator.
QString classWriteFailure(const std::error_code &error, const QString &file);

// A switch of the class-wide settings, in a section of its own:
//
//   [Section]
//   Enabled=on
//
// "on", "yes", "true" or "1" turn it on, "off", "no", "false" or "0" off,
// in any letter case.
struct ClassSwitch {
    QStringView section;
    QStringView key;
    QStringView what;  // what it switches, for its administrator: "Speech"
};

// The switch as the file sets it; nothing where the file, the key or a
// value it knows is missing.
std::optional<bool> readClassSwitch(const ClassSwitch &which, const QString &classFolder);

// `--set-class-... on|off` of `program`: the switch written for every user
// of both programs.
CommandAnswer setClassSwitch(const ClassSwitch &which, bool on, const QString &program, const QString &classFolder);

}  // namespace zorbatel::files
