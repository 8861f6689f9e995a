#include "ProfileFile.h"

#include "ProfileEdit.h"
#include "ProfileText.h"

#include <QFile>
#include <QSaveFile>

namespace zorbatel::language {

namespace {

std::optional<ProfileText> readProfileText(const QString &path) {
    if (path.isEmpty())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return decodeProfileText(file.readAll());
}

}  // namespace

std::optional<ProfileValues> readProfile(const QString &path) {
    const auto text = readProfileText(path);
    if (!text)
        return std::nullopt;
    return ProfileValues::parse(text->text);
}

std::optional<QString> readProfileValue(const QString &path, const QString &section, const QString &key) {
    const auto values = readProfile(path);
    if (!values)
        return std::nullopt;
    return values->value(section, key);
}

bool writeProfileValue(const QString &path, const QString &section, const QString &key, const QString &value) {
    const auto existing = readProfileText(path);
    // Never replace a file whose other lines could not be read.
    if (!existing && QFile::exists(path))
        return false;
    const ProfileText old = existing.value_or(ProfileText{});
    const QString text = withProfileValue(old.text, section, key, value);
    // A Windows-1252 file that now holds a character it cannot hold becomes UTF-8.
    const QByteArray bytes = encodeProfileText(text, old.encoding).value_or(text.toUtf8());

    QSaveFile file(path);
    // A writable file in a folder that is not still takes the value.
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace zorbatel::language
