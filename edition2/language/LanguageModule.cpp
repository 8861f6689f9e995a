#include "LanguageModule.h"

#include "DesktopLanguage.h"
#include "LanguageName.h"
#include "TranslationFiles.h"
#include "WindowTranslation.h"

#include "SystemLanguage.h"
#include "shell/Program.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"
#include "shell/windows/WindowNames.h"

namespace zorbatel::language {

namespace {

const QString &LanguageEntries = names::menu::LanguageEntries;
const QString StringsSection = QStringLiteral("Strings");

// Entry 0 is designed; the others are made as copies of it.
Control *languageEntry(Form &menuWindow, int index)
{
    if (Control *existing = menuWindow.control(LanguageEntries, index))
        return existing;
    Control *created = menuWindow.loadArrayEntry(LanguageEntries, index);
    if (created)
        created->setVisible(true);
    return created;
}

}  // namespace

LanguageModule::LanguageModule(Program &program, LanguageSettingStore settings, QStringList localTranslationFolders)
    : program_(program), settings_(std::move(settings)), localTranslationFolders_(std::move(localTranslationFolders))
{}

QString LanguageModule::programFolder() const { return program_.services().programFolder(); }

QStringList LanguageModule::translationFolders() const
{
    return language::translationFolders(programFolder(), localTranslationFolders_);
}

QString LanguageModule::TranslationFilePath() const
{
    return translationFilePath(programFolder(), currentLanguageName_);
}

std::optional<files::ProfileValues> LanguageModule::currentFile() const
{
    return readTranslation(translationFolders(), currentLanguageName_);
}

void LanguageModule::LoadLanguageSetting()
{
    const auto stored = settings_.load(programFolder());
    // Anything but a plain name counts as no choice.
    if (stored && isPlainLanguageName(*stored)) {
        currentLanguageName_ = *stored;
        return;
    }
    // Nobody has chosen yet: the desktop's language, when a file speaks it.
    if (currentLanguageName_.isEmpty()) {
        const QList<TranslationFile> files = translationFiles(translationFolders());
        if (const TranslationFile *file = desktopLanguageFile(files, desktopLanguages()))
            currentLanguageName_ = file->language;
    }
}

void LanguageModule::SaveLanguageSetting(const QString &name)
{
    settings_.save(programFolder(), storedLanguageValue(name));
}

QString LanguageModule::LanguageString(const QString &identifier)
{
    if (currentLanguageName_.isEmpty())
        LoadLanguageSetting();
    const auto file = currentFile();
    return file ? file->value(StringsSection, identifier) : QString();
}

ButtonTexts LanguageModule::DialogButtonTexts()
{
    const auto file = currentFile();
    if (!file)
        return {};
    const ButtonTexts own{file->value(StringsSection, QStringLiteral("Yes")),
                          file->value(StringsSection, QStringLiteral("No")),
                          file->value(StringsSection, QStringLiteral("OK"))};
    if (!own.yes.isEmpty() && !own.no.isEmpty() && !own.ok.isEmpty())
        return own;
    return own.orElse(qtButtonTexts(file->value(QStringLiteral("Language"), QStringLiteral("Locale"))));
}

void LanguageModule::TranslateWindow(Form &window) { translateWindow(window, currentFile()); }

void LanguageModule::MLSFillMenuLanguages(Form &menuWindow)
{
    listLanguages(menuWindow);
    // Every entry, the designed one included, switches to its language.
    for (Control *entry : menuWindow.controls())
        if (entry->name() == LanguageEntries)
            QObject::connect(entry, &Control::clicked, &menuWindow,
                             [this, &menuWindow, index = entry->index()] { SwitchLanguage(menuWindow, index); });
}

void LanguageModule::listLanguages(Form &menuWindow)
{
    const QList<TranslationFile> files = translationFiles(translationFolders());
    if (files.isEmpty()) {
        program_.services().messageBox({QStringLiteral("Non è presente alcun file di linguaggio!"),
                                        program_.services().programTitle(), MessageButtons::Ok, MessageIcon::None,
                                        menuWindow.window(), program_.dialogButtonTexts()});
        return;
    }
    std::vector<Control *> entries;
    for (int k = 0; k < files.size(); ++k) {
        Control *entry = languageEntry(menuWindow, k);
        if (entry)
            entry->setCaption(files[k].language);
        entries.push_back(entry);
    }
    LoadLanguageSetting();
    // The entry of the file in use, also when the setting differs from its name in letter case.
    if (const TranslationFile *current = findTranslationFile(files, currentLanguageName_)) {
        if (Control *entry = entries[static_cast<std::size_t>(current - files.data())])
            entry->setChecked(true);
    }
}

void LanguageModule::SwitchLanguage(Form &menuWindow, int index)
{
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
