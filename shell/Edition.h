#pragma once

#include "core/ExerciseRules.h"
#include "shell/forms/ControlDesign.h"
#include "shell/services/Services.h"
#include "shell/speech/SpokenLanguage.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace zorbatel {

class Form;
class Program;
struct AnswerDesign;
struct CommandLine;
struct DragDesign;

// The texts of the language a program speaks, as a command run without a
// display reads them (the teacher's report).
struct LanguageTexts {
    std::function<QString(const QString &key)> text;  // a key of [Strings]; none: the Italian texts
    QString code = QStringLiteral("it");              // the language's code, as a page declares it
};

// What makes one of the two programs, `zorbatel` (edition 1) or `zorbatel2`
// (edition 2): its start-up steps, its window designs, the steps every one
// of its windows takes, its language and its sound switch. Each edition is
// one object handed to the shared start-up (`runProgram`) and to the
// Program; the shell asks it what to do and never which edition runs.
class Edition {
public:
    virtual ~Edition() = default;

    // --- Start-up
    // The program's name: its command, its window title, its lock.
    virtual QString programName() const = 0;
    // At most one copy per user and display: a second start shows the first.
    virtual bool runsOnce() const = 0;
    // Lines of --help for the options only this edition has.
    virtual QString optionHelp() const { return {}; }
    // Takes the option at `arguments[at]` (moving `at` past a value) when
    // it is one of this edition's own.
    virtual bool takeOption(const QStringList & /*arguments*/, qsizetype & /*at*/, CommandLine & /*line*/) const
    {
        return false;
    }
    // A command of this edition that runs without a display, for whoever
    // sets up a machine: its exit status, or nothing when the program starts.
    virtual std::optional<int> runCommand(const CommandLine & /*line*/, const QString & /*programFolder*/) const
    {
        return std::nullopt;
    }
    // The program exists: the edition plugs itself into it.
    virtual void attach(Program & /*program*/) {}
    // The entry routine's own step, after the random source is seeded.
    virtual void started() {}

    // --- Designs
    virtual FormDesign startWindowDesign() const = 0;
    virtual FormDesign menuWindowDesign() const = 0;
    // Exercise 1..10.
    virtual const ExerciseRules &exercise(int number) const = 0;
    virtual FormDesign exerciseWindowDesign(const ExerciseRules &spec) const = 0;
    // Which controls of the exercise windows answer, and how.
    virtual AnswerDesign answerDesign() const = 0;
    virtual DragDesign dragDesign() const = 0;

    // --- The steps of every window
    virtual Qt::WindowState windowState() const = 0;
    // Loading, before the window's own steps that need its final texts and
    // size: translation and scaling, or the place of a maximized window.
    virtual void loadWindow(Form &window) = 0;
    // The window is on screen.
    virtual void windowOpened(Form & /*window*/) {}
    virtual void windowResized(Form & /*window*/) {}
    // Whether an exercise window takes a background colour of its own while
    // it loads, before its first question colours it again.
    virtual bool coloursExerciseWindowOnLoad() const = 0;

    // --- Language
    // The start window reads which language to speak.
    virtual void loadLanguageSetting() {}
    // The menu window fills its language menu.
    virtual void fillLanguageMenu(Form & /*menuWindow*/) {}
    // A program text by identifier ("0001"), empty where there is none.
    virtual QString text(const QString & /*identifier*/) { return {}; }
    // The words on the buttons of boxes; empty where the language has none.
    virtual ButtonTexts buttonTexts() { return {}; }
    // The language spoken now, as its translation file names it.
    virtual QString languageName() const { return QStringLiteral("Italiano"); }
    // The language a start would speak, read without a display before the
    // program exists.
    virtual LanguageTexts languageTexts(const QString & /*programFolder*/) const { return {}; }

    // --- Sounds and speech
    virtual bool soundsOn() const { return true; }
    virtual void setSoundsOn(bool /*on*/) {}
    // The switch of the voice where a child or teacher can reach it.
    virtual bool voiceOn() const { return true; }
    virtual void setVoiceOn(bool /*on*/) {}
    // The language spoken now: its sentences and the locale of its voice.
    virtual speech::SpokenLanguage spokenLanguage() = 0;

    // --- Boxes
    virtual QString boxTitle() const = 0;
};

}  // namespace zorbatel
