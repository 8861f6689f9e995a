#pragma once

#include "shell/files/ClassSettings.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <system_error>

namespace zorbatel::language {

// How a choice of language was kept.
struct LanguageSave {
    enum class Outcome {
        Saved,
        // Written nowhere: `error` says why the user's file could not be.
        NotWritten,
        // Run by the superuser with the user's folder inside a folder another
        // user owns (sudo keeping HOME): nothing is written there, so that no
        // file or folder of the superuser's lands in another user's home.
        OtherUsersFolder,
    };
    Outcome outcome = Outcome::Saved;
    QString file;  // the user's file, where the choice was to go
    std::error_code error;
    explicit operator bool() const { return outcome == Outcome::Saved; }
};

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
    static constexpr QStringView FileName = files::ClassSettingsFileName;
    static constexpr QStringView DefaultSystemFolder = u"/usr";

    // The user's configuration folder for zorbatel2.
    static QString defaultUserFolder();

    // The class and system folders differ from the defaults in tests only.
    explicit LanguageSettingStore(QString userFolder = defaultUserFolder(),
                                  QString classFolder = files::DefaultClassFolder.toString(),
                                  QString systemFolder = DefaultSystemFolder.toString());

    // Whether a name read from a settings file counts; one that does not
    // leaves the choice to the next file.
    using NameCheck = std::function<bool(const QString &file, const QString &name)>;

    // The first name found: in the user's own file, then the class-wide
    // default, then the program folder's file (a hand-built program's file
    // before the class-wide one). A file with no name or an empty one
    // ("CurrentLanguage="), or a name `counts` refuses, leaves the choice to
    // the next. Empty when the files that can be read name none; nothing
    // when none can be read.
    std::optional<QString> load(const QString &programFolder, const NameCheck &counts = {}) const;

    // Keeps the user's choice; false when it could be kept nowhere.
    LanguageSave save(const QString &programFolder, const QString &name) const;

    // Sets the class-wide default, creating the class folder if needed; an
    // empty name clears it.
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
