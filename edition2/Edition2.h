#pragma once

#include "language/LanguageModule.h"
#include "scaling/SharedResizer.h"

#include "shell/Edition.h"

#include <cstdint>
#include <memory>

namespace zorbatel::edition2 {

// `zorbatel2`: one copy per user and display, its texts from translation
// files chosen in a language menu, its windows scaled to cover the screen,
// and switches for its sounds and its voice.
class Edition2 : public Edition {
public:
    // Where its language choices are kept and its local translations found
    // differ from the machine's in tests only.
    explicit Edition2(language::LanguageSettingStore settings = language::LanguageSettingStore(),
                      QStringList localTranslationFolders = language::LocalTranslationFolders);
    ~Edition2() override;

    // Made once the program exists.
    language::LanguageModule &language() const { return *language_; }
    SharedResizer &resizer() { return resizer_; }

    QString programName() const override;
    bool runsOnce() const override { return true; }
    QString optionHelp() const override;
    bool takeOption(const QStringList &arguments, qsizetype &at, CommandLine &line) const override;
    std::optional<int> runCommand(const CommandLine &line, const QString &programFolder) const override;
    void attach(Program &program) override;
    void started() override;

    FormDesign startWindowDesign() const override;
    FormDesign menuWindowDesign() const override;
    const ExerciseRules &exercise(int number) const override;
    FormDesign exerciseWindowDesign(const ExerciseRules &spec) const override;
    AnswerDesign answerDesign() const override;
    DragDesign dragDesign() const override;

    Qt::WindowState windowState() const override { return Qt::WindowFullScreen; }
    void loadWindow(Form &window) override;
    void windowOpened(Form &window) override;
    void windowResized(Form &window) override;
    bool coloursExerciseWindowOnLoad() const override { return true; }

    void loadLanguageSetting() override;
    void fillLanguageMenu(Form &menuWindow) override;
    QString text(const QString &identifier) override;
    ButtonTexts buttonTexts() override;
    QString languageName() const override;
    LanguageTexts languageTexts(const QString &programFolder) const override;

    bool soundsOn() const override { return SoundsEnabled != 0; }
    void setSoundsOn(bool on) override { SoundsEnabled = on ? -1 : 0; }
    bool voiceOn() const override { return voiceOn_; }
    void setVoiceOn(bool on) override { voiceOn_ = on; }
    speech::SpokenLanguage spokenLanguage() override;

    QString boxTitle() const override;

private:
    language::LanguageSettingStore settings_;
    QStringList localTranslationFolders_;
    std::unique_ptr<language::LanguageModule> language_;
    SharedResizer resizer_;
    // -1 sounds on, 0 off; every start begins with them on.
    std::int16_t SoundsEnabled = -1;
    // Every start begins with the voice on too.
    bool voiceOn_ = true;
};

}  // namespace zorbatel::edition2
