#pragma once

#include <QString>
#include <QStringView>

#include <system_error>

namespace zorbatel::files {

// The class-wide settings of both programs, one file an administrator
// writes for every user of a computer: the class language of edition 2 and
// the switch of the teacher's record.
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

}  // namespace zorbatel::files
