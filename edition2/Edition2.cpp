/*
 * Supplies edition 2's side of the shared Program: its name, its extra command-line options, its
 * window designs, and its language and scaling behaviour. takeOption records the language options
 * on the CommandLine, and runCommand hands that line to the language commands. attach creates
 * language_, which stays null until then; of the methods that use it, only languageName checks for
 * that, and languageTexts reads the stored settings instead. Each loaded window is translated,
 * attached to the shared resizer and made to cover the screen, and later resizes rescale its
 * controls.
 */
#include "Edition2.h"

#include "ShellDesigns2.h"
#include "exercises/Catalogue2.h"
#include "exercises/WindowDesigns2.h"
#include "language/LanguageCommands.h"
#include "language/StartLanguage.h"

#include "shell/CommandLine.h"
#include "shell/forms/Form.h"

namespace zorbatel::edition2 {

namespace {
const QLatin1String ListLanguagesOption("--list-languages");
const QLatin1String ClassLanguageOption("--set-class-language");
const QLatin1String ClearClassLanguageOption("--clear-class-language");
// The share of the screen a window is sized to before it covers the screen.
constexpr int LoadedWindowPercent = 75;
}  // namespace

Edition2::Edition2(language::LanguageSettingStore settings, QStringList localTranslationFolders)
    : settings_(std::move(settings)), localTranslationFolders_(std::move(localTranslationFolders))
{}

Edition2::~Edition2() = default;

QString Edition2::programName() const { return QStringLiteral("zorbatel2"); }

QString Edition2::optionHelp() const
{
    return QStringLiteral("  --list-languages\n"
                          "               show the languages there are, one a line, and end\n"
                          "  --set-class-language NAME\n"
                          "               make NAME the language of every user who has not chosen one\n"
                          "               (in /etc/zorbatel/LangSetting.ini; run it with sudo) and end\n"
                          "  --clear-class-language\n"
                          "               clear the class language: users who have not chosen one start\n"
                          "               in the desktop's language (run it with sudo) and end\n");
}

// The method returns false for an argument that is not one of its own, and it moves at past a
// value given as the next argument. For example, "--set-class-language", "it" gives classLanguage
// "it" and leaves at on the value. "--set-class-language=it" takes the text after '=', which is
// also "it".
bool Edition2::takeOption(const QStringList &arguments, qsizetype &at, CommandLine &line) const
{
    const QString &argument = arguments[at];
    if (argument == ListLanguagesOption) {
        line.listLanguages = true;
    } else if (argument == ClearClassLanguageOption) {
        line.clearClassLanguage = true;
    } else if (argument == ClassLanguageOption) {
        // When the option is the last argument, its name goes to missingValue and classLanguage
        // stays unset.
        if (at + 1 < arguments.size())
            line.classLanguage = arguments[++at];
        else
            line.missingValue = argument;
    } else if (argument.startsWith(ClassLanguageOption + u'=')) {
        line.classLanguage = argument.sliced(ClassLanguageOption.size() + 1);
    } else {
        return false;
    }
    // The flag is recomputed after every accepted option, so it is true once any of the three
    // requests is on the line.
    line.setUpCommand = line.listLanguages || line.classLanguage || line.clearClassLanguage;
    return true;
}

std::optional<int> Edition2::runCommand(const CommandLine &line, const QString &programFolder) const
{
    return language::runLanguageCommands(line, programFolder);
}

void Edition2::attach(Program &program)
{
    language_ = std::make_unique<language::LanguageModule>(program, settings_, localTranslationFolders_);
}

// Every start turns sounds and voice back on, whatever was chosen before.
void Edition2::started()
{
    SoundsEnabled = -1;
    voiceOn_ = true;
}

FormDesign Edition2::startWindowDesign() const { return edition2::startWindowDesign(); }

FormDesign Edition2::menuWindowDesign() const { return edition2::menuWindowDesign(); }

const ExerciseRules &Edition2::exercise(int number) const { return edition2::exercise(number); }

FormDesign Edition2::exerciseWindowDesign(const ExerciseRules &spec) const
{
    return edition2::exerciseWindowDesign(spec);
}

AnswerDesign Edition2::answerDesign() const { return edition2::answerDesign(); }

DragDesign Edition2::dragDesign() const { return edition2::dragDesign(); }

void Edition2::loadWindow(Form &window)
{
    // The window is translated first, then sized to 75% of the screen, then made to cover it.
    language_->TranslateWindow(window);
    resizer_.AttachAndSizeToScreen(window, LoadedWindowPercent);
    // Opening covers the screen; covering it already here lets the window
    // appear at its final size, not at three quarters and then grow (each
    // change of a shown window's size costs a round trip to the window system).
    window.coverScreen();
}

void Edition2::windowOpened(Form &window) { window.coverScreen(); }

// The controls are rescaled through the shared resizer; the window argument is not used.
void Edition2::windowResized(Form &) { resizer_.ResizeControls(); }

void Edition2::loadLanguageSetting() { language_->LoadLanguageSetting(); }

void Edition2::fillLanguageMenu(Form &menuWindow) { language_->MLSFillMenuLanguages(menuWindow); }

QString Edition2::text(const QString &identifier) { return language_->LanguageString(identifier); }

ButtonTexts Edition2::buttonTexts() { return language_->DialogButtonTexts(); }

QString Edition2::languageName() const
{
    // Before attach, or when the module reports an empty name, the Edition's own language name is
    // used.
    const QString current = language_ ? language_->CurrentLanguageName() : QString();
    return current.isEmpty() ? Edition::languageName() : current;
}

// This uses the stored settings and folders rather than language_, so it works before attach.
LanguageTexts Edition2::languageTexts(const QString &programFolder) const
{
    return language::startLanguageTexts(settings_, programFolder, localTranslationFolders_);
}

speech::SpokenLanguage Edition2::spokenLanguage() { return language_->SpokenLanguage(); }

QString Edition2::boxTitle() const { return QStringLiteral("Zorbatel - intersezione"); }

}  // namespace zorbatel::edition2
