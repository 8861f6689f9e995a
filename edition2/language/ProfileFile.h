#pragma once

#include "ProfileValues.h"

#include <QString>

#include <optional>

namespace zorbatel::language {

// Our own profile-file reading and writing (the Windows profile-string
// functions are not there off Windows). Every call opens and closes the file.

// Nothing when the file cannot be read, as when it does not exist.
std::optional<ProfileValues> readProfile(const QString &path);

std::optional<QString> readProfileValue(const QString &path, const QString &section, const QString &key);

// Creates the file, the section or the key where missing; every other line
// stays as it was. False when the file cannot be written.
bool writeProfileValue(const QString &path, const QString &section, const QString &key, const QString &value);

}  // namespace zorbatel::language
