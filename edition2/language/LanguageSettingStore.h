#pragma once

#include <QString>

#include <optional>

namespace zorbatel::language {

// Where the chosen language is kept: `LangSetting.ini` in the program folder,
// or, when that cannot be written (a system-wide install), the same file in
// the user's own folder, which is then read first.
class LanguageSettingStore {
public:
    static constexpr QStringView FileName = u"LangSetting.ini";

    // The user's configuration folder for zorbatel2.
    static QString defaultUserFolder();

    explicit LanguageSettingStore(QString userFolder);

    // The stored name (empty when the file has none); nothing when no
    // settings file can be read.
    std::optional<QString> load(const QString &programFolder) const;
    void save(const QString &programFolder, const QString &name) const;

private:
    QString userFile() const;

    QString userFolder_;
};

}  // namespace zorbatel::language
