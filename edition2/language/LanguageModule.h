#pragma once

#include "LanguageSettingStore.h"
#include "TranslationFiles.h"
#include "shell/files/ProfileValues.h"

#include "shell/services/Services.h"
#include "shell/speech/SpokenLanguage.h"

#include <QSet>
#include <QString>

#include <optional>

namespace zorbatel {
class Form;
class Program;
}  // namespace zorbatel

namespace zorbatel::language {

// Edition 2's language support (modLanguageSupport): the current language,
// its settings file, the lookup of program strings, the translation of
// windows and the language menu of the menu window. Translation files, those
// of the local translation folders and of the program folder, are read anew
// at every lookup and once per window walk. Until someone chooses
// a language, the program speaks the desktop's language when a translation
// file names it as its `Locale`, else the designed Italian.
class LanguageModule {
public:
    // The local translation folders differ from the machine's in tests only.
    explicit LanguageModule(Program &program, LanguageSettingStore settings = LanguageSettingStore(),
                            QStringList localTranslationFolders = LocalTranslationFolders);

    QString CurrentLanguageName() const { return currentLanguageName_; }
    QString TranslationFilePath() const;
    void LoadLanguageSetting();
    // A choice that cannot be kept holds until the program ends.
    LanguageSave SaveLanguageSetting(const QString &name);
    QString LanguageString(const QString &identifier);
    void TranslateWindow(Form &window);
    // Fills the language menu of the menu window; its entries switch the language.
    void MLSFillMenuLanguages(Form &menuWindow);
    void SwitchLanguage(Form &menuWindow, int index);
    // The file's own words, else Qt's for the file's `Locale`.
    ButtonTexts DialogButtonTexts();
    // The file's spoken texts with the voice of its `Locale`; with no file,
    // the designed Italian.
    speech::SpokenLanguage SpokenLanguage();

private:
    // The entries of the language menu, one per translation file.
    void listLanguages(Form &menuWindow);
    QString programFolder() const;
    QStringList translationFolders() const;
    // Tells the user, in the chosen language, that the choice holds only until the end.
    void tellUnkeptChoice(Form &menuWindow, const LanguageSave &save);
    std::optional<files::ProfileValues> currentFile() const;

    Program &program_;
    LanguageSettingStore settings_;
    QStringList localTranslationFolders_;
    QString currentLanguageName_;
    // The spoken texts of the language named, read once for the sentences
    // of a lesson rather than at each answer; read again as a window is
    // translated, as its captions are.
    std::optional<std::pair<QString, speech::SpokenLanguage>> spoken_;
    std::optional<QString> unkeptChoice_;
    // Settings files and the names in them not installed, told once a run.
    QSet<QString> toldNotInstalled_;
};

}  // namespace zorbatel::language
