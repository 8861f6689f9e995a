#include "LanguageModule.h"

#include "LanguageName.h"
#include "ProfileFile.h"
#include "TranslationFiles.h"
#include "WindowTranslation.h"

#include "shell/Program.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

namespace zorbatel::language {

namespace {

const QString LanguageEntries = QStringLiteral("mnuLanguage");

// Entry 0 is designed; the others are made as copies of it.
Control *languageEntry(Form &menuWindow, int index) {
    if (Control *existing = menuWindow.control(LanguageEntries, index))
        return existing;
    Control *created = menuWindow.loadArrayEntry(LanguageEntries, index);
    if (created)
        created->setVisible(true);
    return created;
}

}  // namespace

LanguageModule::LanguageModule(Program &program, LanguageSettingStore settings)
    : program_(program), settings_(std::move(settings)) {}

QString LanguageModule::programFolder() const { return program_.services().programFolder(); }

QString LanguageModule::TranslationFilePath() const {
    return translationFilePath(programFolder(), currentLanguageName_);
}

void LanguageModule::LoadLanguageSetting() {
    const auto stored = settings_.load(programFolder());
    if (!stored)
        return;
    // Anything but a plain name counts as no setting.
    currentLanguageName_ = isPlainLanguageName(*stored) ? *stored : QString();
}

void LanguageModule::SaveLanguageSetting(const QString &name) { settings_.save(programFolder(), name); }

QString LanguageModule::LanguageString(const QString &identifier) {
    if (currentLanguageName_.isEmpty())
        LoadLanguageSetting();
    return readProfileValue(TranslationFilePath(), QStringLiteral("Strings"), identifier).value_or(QString());
}

void LanguageModule::TranslateWindow(Form &window) { translateWindow(window, readProfile(TranslationFilePath())); }

void LanguageModule::MLSFillMenuLanguages(Form &menuWindow) {
    const QStringList files = translationFileNames(programFolder());
    if (files.isEmpty()) {
        program_.services().messageBox({QStringLiteral("Non è presente alcun file di linguaggio!"),
                                        program_.services().programTitle(), MessageButtons::Ok, MessageIcon::None,
                                        menuWindow.window()});
        return;
    }
    QList<Control *> entries;
    for (int k = 0; k < files.size(); ++k) {
        Control *entry = languageEntry(menuWindow, k);
        if (!entry)
            continue;
        entry->setCaption(files[k].chopped(TranslationSuffix.size()));
        entries << entry;
    }
    LoadLanguageSetting();
    for (Control *entry : entries) {
        if (entry->caption() == currentLanguageName_) {
            entry->setChecked(true);
            break;
        }
    }
}

void LanguageModule::SwitchLanguage(Form &menuWindow, int index) {
    Control *chosen = menuWindow.control(LanguageEntries, index);
    if (!chosen)
        return;
    for (Control *control : menuWindow.controls()) {
        if (control->name() == LanguageEntries)
            control->setChecked(false);
    }
    chosen->setChecked(true);
    currentLanguageName_ = chosen->caption();
    for (Form *window : program_.loadedForms())
        TranslateWindow(*window);
    SaveLanguageSetting(currentLanguageName_);
}

}  // namespace zorbatel::language

