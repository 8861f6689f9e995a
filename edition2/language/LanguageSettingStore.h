#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <system_error>

namespace zorbatel::language {

// Where the chosen language is kept, in `LangSetting.ini` files:
//   - the user's own file in the user's configuration folder, written by the
//     language menu;
//   - the class-wide default in the class folder (/etc/zorbatel), written by
//     an administrator;
//   - the file in the program folder, shipped with the program.
// An installed program (a program folder the user may not write, or one
// under the system folder /usr) never writes into its program folder,
// whoever runs it: its choices go to the user's own file. A program built by
// hand, in a folder the user may write, keeps its choice beside itself, and
// that file then counts as the user's own, before the class-wide default.
class LanguageSettingStore {
public:
    static constexpr QStringView FileName = u"LangSetting.ini";
    static constexpr QStringView DefaultClassFolder = u"/etc/zorbatel";
    static constexpr QStringView DefaultSystemFolder = u"/usr";

    // The user's configuration folder for zorbatel2.
    static QString defaultUserFolder();

    // The class and system folders differ from the defaults in tests only.
    explicit LanguageSettingStore(QString userFolder = defaultUserFolder(),
                                  QString classFolder = DefaultClassFolder.toString(),
                                  QString systemFolder = DefaultSystemFolder.toString());

    // The first name found: in the user's own file, then the class-wide
    // default, then the program folder's file (a hand-built program's file
    // before the class-wide one). A file with no name or an empty one
    // ("CurrentLanguage=") leaves the choice to the next. Empty when the
    // files that can be read name none; nothing when none can be read.
    std::optional<QString> load(const QString &programFolder) const;

    // Keeps the user's choice; false when it could be kept nowhere.
    bool save(const QString &programFolder, const QString &name) const;

    // Sets the class-wide default, creating the class folder if needed.
    std::error_code saveClassDefault(const QString &name) const;
    QString classFile() const;

private:
    QString userFile() const;
    bool isInstalled(const QString &programFolder) const;
    // The files that load reads, in its order.
    QStringList readingOrder(const QString &programFolder) const;

    QString userFolder_;
    QString classFolder_;
    QString systemFolder_;
};

}  // namespace zorbatel::language
