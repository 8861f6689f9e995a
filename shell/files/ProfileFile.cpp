#include "ProfileFile.h"

#include "ProfileEdit.h"
#include "ProfileText.h"
#include "RegularFileRead.h"

#include <cerrno>
#include <cstdio>
#include <utility>

namespace zorbatel::files {

namespace {

using Status = RegularFileRead::Status;

// One line each, so that whoever wonders why a language does not show finds out.
void tellRefusal(const QString &path, Status status)
{
    if (status == Status::NotRegularFile)
        std::fprintf(stderr, "zorbatel2: %s is not a regular file; it is taken as missing\n", qPrintable(path));
    else if (status == Status::TooLarge)
        std::fprintf(stderr, "zorbatel2: %s is larger than %lld bytes; it is taken as missing\n", qPrintable(path),
                     static_cast<long long>(MaxProfileFileBytes));
}

RegularFileRead readProfileBytes(const QString &path)
{
    RegularFileRead read = readRegularFile(path, MaxProfileFileBytes);
    tellRefusal(path, read.status);
    return read;
}

std::error_code readError(const RegularFileRead &read)
{
    switch (read.status) {
    case Status::Read:
        return {};
    case Status::TooLarge:
        return std::make_error_code(std::errc::file_too_large);
    case Status::NotRegularFile:
        return std::make_error_code(std::errc::invalid_argument);
    case Status::Missing:
    case Status::Unreadable:
        break;
    }
    return {read.error, std::generic_category()};
}

// The text of the file a write replaces, empty when there is none yet, or
// why it is there but cannot be read. Its bytes are let go before the rewrite.
struct ExistingText {
    ProfileText text;
    std::error_code error;
};

ExistingText existingText(const QString &path)
{
    const RegularFileRead read = readProfileBytes(path);
    if (read.status == Status::Missing)
        return {};
    if (read.status != Status::Read)
        return {{}, readError(read)};
    return {decodeProfileText(read.bytes), {}};
}

bool isOneLine(const QString &value) { return !value.contains(u'\n') && !value.contains(u'\r'); }

}  // namespace

std::optional<ProfileValues> readProfile(const QString &path, QStringView onlySection)
{
    const RegularFileRead read = readProfileBytes(path);
    if (read.status != Status::Read)
        return std::nullopt;
    return ProfileValues::parse(decodeProfileText(read.bytes).text, onlySection);
}

std::optional<QString> readProfileValue(const QString &path, const QString &section, const QString &key)
{
    const auto values = readProfile(path, section);
    if (!values)
        return std::nullopt;
    return values->value(section, key);
}

ProfileWrite writeProfileValue(const QString &path, const QString &section, const QString &key, const QString &value,
                               const ReplaceHook &hook)
{
    if (!isOneLine(value))
        return {std::make_error_code(std::errc::invalid_argument)};
    ExistingText old = existingText(path);
    // Never replace a file whose other lines could not be read.
    if (old.error)
        return {old.error};
    // The old text goes as soon as the new one is made.
    const QString text = withProfileValue(std::exchange(old.text.text, {}), section, key, value);
    // A Windows-1252 file that now holds a character it cannot hold becomes UTF-8.
    std::optional<QByteArray> encoded = encodeProfileText(text, old.text.encoding);
    const QByteArray bytes = encoded ? std::move(*encoded) : text.toUtf8();
    return {replaceFile(path, bytes, hook)};
}

}  // namespace zorbatel::files
