#pragma once

#include "FileReplacement.h"
#include "ProfileValues.h"

#include <QString>

#include <optional>
#include <system_error>

namespace zorbatel::files {

// Our own profile-file reading and writing (the Windows profile-string
// functions are not there off Windows). Every call opens and closes the file.

// A larger file is taken as missing: translations are a few kilobytes, and
// reading a wrong file of that size would already stall the screen.
inline constexpr qint64 MaxProfileFileBytes = 4 * 1024 * 1024;

// Nothing when the file cannot be read: missing, not a regular file (a pipe,
// a device, a folder) or larger than MaxProfileFileBytes. The last two are
// told on standard error. With `onlySection`, that section alone is read.
std::optional<ProfileValues> readProfile(const QString &path, QStringView onlySection = {});

std::optional<QString> readProfileValue(const QString &path, const QString &section, const QString &key);

// The outcome of a write: true when the new value is on disk, otherwise
// why the file was left as it was.
struct ProfileWrite {
    std::error_code error;
    explicit operator bool() const { return !error; }
};

// Creates the file, the section or the key where missing; every other line
// stays as it was. The file is replaced whole (see replaceFile), never
// rewritten in place. A file that is there but cannot be read is left alone,
// and so is a value that would not read back as one line.
ProfileWrite writeProfileValue(const QString &path, const QString &section, const QString &key, const QString &value,
                               const ReplaceHook &hook = {});

}  // namespace zorbatel::files
