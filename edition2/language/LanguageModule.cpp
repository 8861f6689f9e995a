/*
 * Holds edition 2's current language name and answers each text request from that language's
 * translation file, read anew through currentFile. LoadLanguageSetting settles the name in this
 * order: a choice that could not be saved, else the stored setting, else the desktop's language,
 * the last only while no name is set yet. LanguageString and SpokenLanguage load the name lazily
 * when it is empty. MLSFillMenuLanguages fills the menu window's language entries and wires them
 * to SwitchLanguage. SwitchLanguage retranslates every loaded window, then saves the choice and
 * tells the user when it cannot be kept.
 */
#include "LanguageModule.h"

#include "DesktopLanguage.h"
#include "LanguageName.h"
#include "StartLanguage.h"
#include "TranslationFiles.h"
#include "WindowTranslation.h"

#include "SystemLanguage.h"
#include "shell/BoxTexts.h"
#include "shell/Program.h"
#include "shell/files/OneLine.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"
#include "shell/speech/DesignedSpeech.h"
#include "shell/windows/WindowNames.h"

#include <QFileInfo>

#include <memory>

#include <cstdio>

namespace zorbatel::language {

namespace {

const QString &LanguageEntries = names::menu::LanguageEntries;
// The translation-file section that holds the program's strings.
const QString StringsSection = QStringLiteral("Strings");

// Entry 0 is designed; the others are made as copies of it.
Control *languageEntry(Form &menuWindow, int index)
{
    // Entries already loaded are reused, so the menu can be filled again. A newly loaded entry is
    // shown explicitly, and null is returned if none could be loaded.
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
    // Reads the file anew on each call; empty when no file for the current name can be read.
    return readTranslation(translationFolders(), currentLanguageName_);
}

void LanguageModule::LoadLanguageSetting()
{
    // A choice that could not be kept holds until the program ends.
    if (unkeptChoice_) {
        // A choice that could not be saved overrides the stored setting, which is then not read at
        // all.
        currentLanguageName_ = *unkeptChoice_;
        return;
    }
    const QList<TranslationFile> files = translationFiles(translationFolders());
    // The key joins the settings file and the name with a newline, so each pair not installed is
    // reported on stderr once per run.
    const auto stored =
        storedLanguage(settings_, programFolder(), files, [this](const QString &file, const QString &name) {
            // Once a run: the setting is read again each time the menu opens.
            if (!toldNotInstalled_.contains(file + u'\n' + name)) {
                toldNotInstalled_.insert(file + u'\n' + name);
                std::fprintf(stderr, "%s\n", qPrintable(notInstalledLine(file, name)));
            }
        });
    if (stored) {
        currentLanguageName_ = *stored;
        return;
    }
    // Nobody has chosen yet: the desktop's language, when a file speaks it.
    if (currentLanguageName_.isEmpty()) {
        if (const TranslationFile *file = desktopLanguageFile(files, desktopLanguages()))
            currentLanguageName_ = file->language;
    }
}

LanguageSave LanguageModule::SaveLanguageSetting(const QString &name)
{
    // On success, any unkept choice is forgotten. On failure, the name is remembered so that later
    // loads keep it.
    LanguageSave save = settings_.save(programFolder(), storedLanguageValue(name));
    if (save)
        unkeptChoice_.reset();
    else
        unkeptChoice_ = name;
    return save;
}

void LanguageModule::tellUnkeptChoice(Form &menuWindow, const LanguageSave &save)
{
    const bool otherUsers = save.outcome == LanguageSave::Outcome::OtherUsersFolder;
    // An outcome other than OtherUsersFolder is reported as a write failure, with the system's
    // error message.
    const QString why = otherUsers
        ? QStringLiteral("run by the superuser, it writes nothing into %1, which lies in another user's folder")
              .arg(QFileInfo(save.file).path())
        : QStringLiteral("cannot write %1 (%2)").arg(save.file, QString::fromLocal8Bit(save.error.message()));
    std::fprintf(stderr, "zorbatel2: %s; the language chosen holds until the program ends\n",
                 qPrintable(files::oneLine(why)));
    // The box text comes through LanguageString, so it appears in the language just chosen.
    const QString text = BoxTexts::text([this](const QString &key) { return LanguageString(key); },
                                        otherUsers ? "Language.NotSavedOtherHome" : "Language.NotSaved");
    program_.ask(menuWindow, text, MessageButtons::Ok, MessageIcon::Information);
}

QString LanguageModule::LanguageString(const QString &identifier)
{
    if (currentLanguageName_.isEmpty())
        LoadLanguageSetting();
    const auto file = currentFile();
    // Empty when there is no file or the file lacks the key.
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
    // The file's own words are used when all three are present; otherwise they are combined
    // through orElse with Qt's texts for the file's Locale.
    if (!own.yes.isEmpty() && !own.no.isEmpty() && !own.ok.isEmpty())
        return own;
    return own.orElse(qtButtonTexts(file->value(QStringLiteral("Language"), QStringLiteral("Locale"))));
}

speech::SpokenLanguage LanguageModule::SpokenLanguage()
{
    if (currentLanguageName_.isEmpty())
        LoadLanguageSetting();
    // The cache holds only while the name it was built for is still current.
    if (spoken_ && spoken_->first == currentLanguageName_)
        return spoken_->second;
    const speech::DesignedSpeech &designed = speech::edition2Speech();
    auto file = currentFile();
    speech::SpokenLanguage language = speech::designedLanguage(designed);
    if (file) {
        const QString locale = file->value(QStringLiteral("Language"), QStringLiteral("Locale"));
        // The values are moved into shared ownership so the lookup closure keeps them alive after
        // this call returns.
        auto values = std::make_shared<const files::ProfileValues>(std::move(*file));
        language = {[values](const QString &key) { return values->value(StringsSection, key); }, designed.regions,
                    locale};
    }
    // The designed fallback is cached under the name too, when there is no file.
    spoken_.emplace(currentLanguageName_, language);
    return language;
}

void LanguageModule::TranslateWindow(Form &window)
{
    // Dropping the cache makes the next SpokenLanguage read the file again.
    spoken_.reset();
    translateWindow(window, currentFile());
}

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
    // With no files, a fixed Italian message is shown and no entries are filled.
    if (files.isEmpty()) {
        program_.services().messageBox({QStringLiteral("Non è presente alcun file di linguaggio!"),
                                        program_.services().programTitle(), MessageButtons::Ok, MessageIcon::None,
                                        menuWindow.window(), program_.dialogButtonTexts()});
        return;
    }
    std::vector<Control *> entries;
    // Entry k shows file k's language; entries keeps a null slot where no entry could be loaded.
    for (int k = 0; k < files.size(); ++k) {
        Control *entry = languageEntry(menuWindow, k);
        if (entry)
            entry->setCaption(files[k].language);
        entries.push_back(entry);
    }
    // The setting is loaded after the entries are filled, so the check mark reflects it.
    LoadLanguageSetting();
    // The entry of the file in use, also when the setting differs from its name in letter case.
    if (const TranslationFile *current = findTranslationFile(files, currentLanguageName_)) {
        // current points into files, so its offset is the index of its entry.
        if (Control *entry = entries[static_cast<std::size_t>(current - files.data())])
            entry->setChecked(true);
    }
}

void LanguageModule::SwitchLanguage(Form &menuWindow, int index)
{
    // An index with no entry changes nothing.
    Control *chosen = menuWindow.control(LanguageEntries, index);
    if (!chosen)
        return;
    for (Control *control : menuWindow.controls()) {
        if (control->name() == LanguageEntries)
            control->setChecked(false);
    }
    chosen->setChecked(true);
    // The caption is the file's language name set by listLanguages.
    currentLanguageName_ = chosen->caption();
    // Windows are retranslated before saving, so they change even when the choice cannot be saved.
    for (Form *window : program_.loadedForms())
        TranslateWindow(*window);
    if (const LanguageSave save = SaveLanguageSetting(currentLanguageName_); !save)
        tellUnkeptChoice(menuWindow, save);
}

}  // namespace zorbatel::language
