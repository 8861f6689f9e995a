/*
 * Speaks the lesson for exercise windows 1 to 10. It also sets up SpokenControls, which says a
 * control's name through the voice and asks isAnswerOrSymbol which controls are answers or drag
 * symbols. asking_ tracks the window that asked last, so closing an older window does not cut off
 * a newer one's speech. lastRight_ keeps the last right answer for the full-table praise.
 */
#include "SpokenLesson.h"

#include "AnswerWindow.h"
#include "DragDropWindow.h"
#include "ExerciseWindow.h"

#include "shell/Program.h"
#include "shell/forms/Control.h"

namespace zorbatel {

namespace {

// Two sentences said as one, either left out where its text is missing.
QString oneAfterOther(const QString &first, const QString &second)
{
    // For example, "" and "Bravo" give "Bravo", while "A" and "B" give "A B".
    return first.isEmpty() || second.isEmpty() ? first + second : first + u' ' + second;
}

}  // namespace

SpokenLesson::SpokenLesson(Program &program)
    : program_(program), controls_([&program](const QString &name) { program.voice().sayShown(name); },
                                   [this](const QWidget &control) { return isAnswerOrSymbol(control); })
{
    for (int exercise = 1; exercise <= 10; ++exercise)
        follow(dynamic_cast<ExerciseWindow &>(program.exerciseWindow(exercise)));
}

void SpokenLesson::follow(ExerciseWindow &window)
{
    Voice &voice = program_.voice();
    connect(&window, &ExerciseWindow::questionAsked, this, [this, &voice, &window](const QStringList &items) {
        asking_ = &window;
        // Only answer-button windows ask aloud, naming the first picture. A table's question, or
        // one with no pictures, stops speech instead.
        if (window.spec().kind == ExerciseKind::AnswerButtons && !items.isEmpty())
            voice.say([&items](const speech::Sentences &said) { return said.question(items.first()); });
        else
            voice.stop();
    });
    connect(&window, &ExerciseWindow::answered, this, [this, &voice](const Answer &answer) {
        if (!answer.right) {
            voice.say([](const speech::Sentences &said) { return said.tryAgain(); });
            return;
        }
        // Kept so that tableDone, which follows the answer filling the last row, repeats that
        // row's sentence before the praise.
        lastRight_ = answer;
        voice.say([&answer](const speech::Sentences &said) { return said.answer(answer.item, answer.region); });
    });
    connect(&window, &ExerciseWindow::tableDone, this, [this, &voice] {
        voice.say([this](const speech::Sentences &said) {
            return oneAfterOther(said.answer(lastRight_.item, lastRight_.region), said.tableDone());
        });
    });
    connect(&window, &ExerciseWindow::movedOn, this, [&voice] { voice.stop(); });
    connect(&window, &Form::closing, this, [this, &voice, &window] {
        // A window closing after another has asked leaves that other window's speech alone.
        if (asking_ != &window)
            return;
        asking_ = nullptr;
        voice.stop();
    });
}

bool SpokenLesson::isAnswerOrSymbol(const QWidget &control) const
{
    const Edition &edition = program_.edition();
    // Compares widget addresses, searching every loaded form for the edition's answer buttons and
    // then its drag symbols; the first match returns true.
    const auto is = [&control](const Control *c) { return c && c->widget() == &control; };
    for (const Form *window : program_.loadedForms()) {
        for (const QString &button : edition.answerDesign().buttons)
            if (is(window->control(button)))
                return true;
        for (const DragDesign::Symbol &symbol : edition.dragDesign().symbols)
            if (is(window->control(symbol.name, symbol.index)))
                return true;
    }
    return false;
}

}  // namespace zorbatel
