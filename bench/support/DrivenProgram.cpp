/*
 * Builds one whole program of either edition and drives its windows through their controls, as a
 * child would. build keeps the edition-two object or the edition-one program in its own owning
 * pointer and points program_ at the one in use, so every other method reaches the program only
 * through program_. Answers depend on the window's kind: an answer window gets a click on the
 * button for a region, and a drag-and-drop window gets drops of a row's Image3 control onto the
 * symbol for a region. The destructor body closes and settles every loaded window before the
 * members that own the program are destroyed.
 */
#include "DrivenProgram.h"

#include "edition1/Windows1.h"
#include "shell/Main.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/exercise/DragDropWindow.h"
#include "shell/windows/MenuWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QTest>

namespace zorbatel::bench {

namespace {

// An index of -1 is passed on when the caller gives none; a missing control ends the run with
// qFatal, so callers always get a reference.
Control &controlOf(Form &window, const QString &name, int index = -1)
{
    Control *control = window.control(name, index);
    if (!control)
        qFatal("%s has no control %s(%d)", qPrintable(window.name()), qPrintable(name), index);
    return *control;
}

// Both lists are picked by the edition of the window's program, so one driver serves both
// editions.
AnswerButtons answerButtons(const Form &window)
{
    return window.program().edition() == Edition::Two ? AnswerButtons::edition2() : AnswerButtons::edition1();
}

DragSymbols dragSymbols(const Form &window)
{
    return window.program().edition() == Edition::Two ? DragSymbols::edition2() : DragSymbols::edition1();
}

// The first symbol whose region matches wins; a region without any symbol is fatal.
Control &symbolFor(DragDropWindow &window, RegionCode region)
{
    for (const DragSymbols::Symbol &symbol : dragSymbols(window).symbols)
        if (symbol.region == region)
            return controlOf(window, symbol.name, symbol.index);
    qFatal("%s has no symbol for region %d", qPrintable(window.name()), region);
}

// The drop goes straight to the window's own drop handler, with the row's Image3 control as the
// dragged one.
void dropOnRow(DragDropWindow &window, int row, RegionCode region)
{
    window.controlDropped(controlOf(window, QStringLiteral("Image3"), row), symbolFor(window, region));
}

// A region of the window's answers other than `right`.
RegionCode otherRegion(RegionCode right) { return right == 0 ? 1 : 0; }

}  // namespace

// Edition one gets its title set before build, so the program is made over services that already
// have it.
DrivenProgram::DrivenProgram(Edition edition, const QString &programFolder)
{
    services_.folder = programFolder;
    if (edition == Edition::One)
        services_.title = QStringLiteral("zorbatel");
    build(edition, services_);
}

DrivenProgram::DrivenProgram(Edition edition, Services &services) { build(edition, services); }

// Both programs share random_, which is declared before the owning pointers and so is destroyed
// after them.
void DrivenProgram::build(Edition edition, Services &services)
{
    if (edition == Edition::Two) {
        edition2_ = std::make_unique<edition2::Edition2>(services, random_);
        program_ = &edition2_->program();
    } else {
        edition1_ = std::make_unique<Program>(Edition::One, services, random_);
        edition1::addWindows(*edition1_);
        program_ = edition1_.get();
    }
    Main(*program_, false);
}

// Windows are closed while the program they belong to still exists; settle then lets the closed
// ones go.
DrivenProgram::~DrivenProgram()
{
    for (Form *window : program_->loadedForms())
        window->close();
    settle();
}

Form &DrivenProgram::start() const { return *program_->form(QStringLiteral("FormAvvio")); }

Form &DrivenProgram::menu() const { return *program_->form(QStringLiteral("FormMenu")); }

ExerciseWindow &DrivenProgram::exercise(int number) const
{
    // The reference cast throws std::bad_cast if that number's window is not an ExerciseWindow.
    return dynamic_cast<ExerciseWindow &>(program_->exerciseWindow(number));
}

// Returns the first loaded form that is an ExerciseWindow, in the order loadedForms gives.
ExerciseWindow *DrivenProgram::openExercise() const
{
    for (Form *window : program_->loadedForms())
        if (auto *exercise = dynamic_cast<ExerciseWindow *>(window))
            return exercise;
    return nullptr;
}

void DrivenProgram::click(Form &window, const QString &name, int index)
{
    Control &control = controlOf(window, name, index);
    // A control with an action triggers it; otherwise a button widget gets a left mouse click
    // through QTest; anything else is fatal.
    if (control.action())
        control.action()->trigger();
    else if (auto *button = qobject_cast<QAbstractButton *>(control.widget()))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        qFatal("%s cannot be clicked", qPrintable(control.key()));
}

// For example, an answer window whose right region is 2 gets a click on names[2] and returns 1; a
// drag window with two rows still open gets one drop on each and returns 2.
int DrivenProgram::answerRight(ExerciseWindow &window)
{
    if (auto *answers = dynamic_cast<AnswerWindow *>(&window)) {
        click(window, answerButtons(window).names[answers->question().rightRegion()]);
        return 1;
    }
    auto &drag = dynamic_cast<DragDropWindow &>(window);
    int given = 0;
    for (int row = 1; row <= DragQuestion::Rows; ++row) {
        if (!drag.question().rowDone(row)) {
            dropOnRow(drag, row, drag.question().rowRegion(row));
            ++given;
        }
    }
    return given;
}

void DrivenProgram::answerWrong(ExerciseWindow &window)
{
    if (auto *answers = dynamic_cast<AnswerWindow *>(&window)) {
        // otherRegion gives 1 for a right region of 0 and 0 for any other, so the wrong button
        // always differs from the right one.
        click(window, answerButtons(window).names[otherRegion(answers->question().rightRegion())]);
        return;
    }
    auto &drag = dynamic_cast<DragDropWindow &>(window);
    // Only the first open row gets a wrong drop; with every row done, nothing is given.
    for (int row = 1; row <= DragQuestion::Rows; ++row) {
        if (!drag.question().rowDone(row)) {
            dropOnRow(drag, row, otherRegion(drag.question().rowRegion(row)));
            return;
        }
    }
}

void DrivenProgram::goOn(ExerciseWindow &window) { click(window, QStringLiteral("Command2")); }

void DrivenProgram::returnToMenu(ExerciseWindow &window) { click(window, QStringLiteral("mnuEsci")); }

// The button is found by asking MenuWindow which exercise each control's name stands for; no match
// is fatal.
ExerciseWindow &DrivenProgram::openFromMenu(int number)
{
    Form &menuWindow = menu();
    for (Control *control : menuWindow.controls()) {
        if (MenuWindow::exerciseOfButton(control->name()) == number) {
            click(menuWindow, control->name());
            return exercise(number);
        }
    }
    qFatal("the menu has no button for exercise %d", number);
}

void DrivenProgram::forEachEdition(const std::function<void(Edition, const QString &)> &measure)
{
    measure(Edition::Two, QStringLiteral("zorbatel2"));
    measure(Edition::One, QStringLiteral("zorbatel"));
}

void DrivenProgram::settle()
{
    // Twice: a window's first paint posts the setting of its icon.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions pending, so they are sent on their own for
        // objects scheduled with deleteLater.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void DrivenProgram::forgetRecords()
{
    // Only services_ is cleared, so this has an effect only when the program was built over
    // services_.
    services_.sounds.clear();
    services_.messages.clear();
}

}  // namespace zorbatel::bench
