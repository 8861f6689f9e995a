/*
 * Runs the exercises with five rows at once. Each row is answered by putting a symbol on its drop
 * box, either by dragging it or by picking it up with a tap and placing it with a tap on the box.
 * hand_ holds the picked-up symbol, and showHand mirrors it in the symbols' selection, the pointer
 * picture and the symbolHeld signal. Every drop and every placement goes through judgeDrop, which
 * gets the outcome from the question, fills and locks a box that is right, and emits the result.
 * putBack empties the hand on a new question, on clearing, on Escape, on an interruption, when a
 * drag starts and on a tap on the drawing.
 */
#include "DragDropWindow.h"

#include "ExerciseNames.h"

#include "shell/Program.h"

namespace zorbatel {

DragDropWindow::DragDropWindow(Program &program, FormDesign design, const ExerciseRules &spec, DragDesign symbols)
    : ExerciseWindow(program, std::move(design), spec), design_(std::move(symbols)), question_(spec)
{}

void DragDropWindow::connectControls()
{
    ExerciseWindow::connectControls();
    symbols_.clear();
    // As in the answer windows, a symbol's position in the design is its region code. Missing
    // controls stay as null entries.
    for (size_t code = 0; code < design_.symbols.size(); ++code) {
        const auto region = static_cast<RegionCode>(code);
        Control *symbol = control(design_.symbols[code].name, design_.symbols[code].index);
        symbols_.push_back(symbol);
        if (!symbol)
            continue;
        connect(symbol, &Control::clicked, this, [this, region] { tapSymbol(region); });
        // Starting a drag puts back anything held by a tap, so the two ways of answering never
        // overlap.
        connect(symbol, &Control::dragStarted, this, &DragDropWindow::putBack);
    }
    boxes_ = ControlArray(*this, names::exercise::DropBoxes);
    for (Control *box : boxes_.members()) {
        connect(box, &Control::clicked, this, [this, box] { place(*box); });
        connect(box, &Control::dropped, this, [this, box](Control &source) {
            // Only a drop from one of the window's symbols counts, and its position in symbols_ is
            // the region dropped.
            const auto symbol = std::find(symbols_.begin(), symbols_.end(), &source);
            if (symbol != symbols_.end())
                judgeDrop(*box, static_cast<RegionCode>(symbol - symbols_.begin()));
        });
    }
    rowItems_ = ControlArray(*this, names::exercise::RowItems);
    slots_ = ControlArray(*this, names::exercise::Slots);
    // A tap on the drawing, or on an item on it, puts the held symbol back.
    for (Control *slot : slots_.members())
        connect(slot, &Control::clicked, this, &DragDropWindow::putBack);
    if (Control *drawing = control(design_.drawing))
        connect(drawing, &Control::clicked, this, &DragDropWindow::putBack);
}

void DragDropWindow::NewQuestion()
{
    // Called first so that nothing held from the previous table is carried into the new one.
    putBack();
    newBackColor();
    if (goOnButton())
        goOnButton()->setEnabled(false);
    question_.newQuestion(program().random());
    QStringList items;
    // Rows run from 1 to Rows. Each row's slot is shown and its box described before the row items
    // are emitted.
    for (int row = 1; row <= DragQuestion::Rows; ++row) {
        if (Control *slot = slots_[question_.rowSlot(row)])
            slot->setVisible(true);
        describeRow(row);
        items << rowItem(row);
    }
    focusFirst();
    emit questionAsked(items);
}

QString DragDropWindow::rowItem(int row) const
{
    const Control *item = rowItems_[row];
    return item ? item->picture() : QString();
}

void DragDropWindow::clearQuestion()
{
    putBack();
    for (Control *slot : slots_.members())
        slot->setVisible(false);
    for (Control *box : boxes_.members()) {
        box->setEnabled(true);
        box->setPicture({});
    }
}

DragQuestion::Outcome DragDropWindow::judgeDrop(Control &box, RegionCode symbol)
{
    // A box filled with a right answer is disabled, so a later drop on it is ignored and emits
    // nothing.
    if (!box.isEnabled())
        return DragQuestion::Outcome::Ignored;
    const DragQuestion::Outcome outcome = question_.drop(box.index(), symbol);
    switch (outcome) {
    case DragQuestion::Outcome::Right:
        markRight();
        program().feedback().PlaySuccessSound();
        // The go-on button is enabled only once every row is right.
        if (question_.allRowsRight() && goOnButton())
            goOnButton()->setEnabled(true);
        box.setPicture(symbolControl(symbol)->picture());
        box.setEnabled(false);
        describeRow(box.index());
        break;
    case DragQuestion::Outcome::Wrong:
        answeredWrong();
        break;
    case DragQuestion::Outcome::Ignored:
        return outcome;
    }
    emit answered({.right = outcome == DragQuestion::Outcome::Right,
                   .region = symbol,
                   .item = rowItem(box.index()),
                   .row = box.index()});
    // tableDone comes after the answered signal for the last right row, so listeners see that
    // answer first.
    if (outcome == DragQuestion::Outcome::Right && question_.allRowsRight())
        emit tableDone();
    return outcome;
}

void DragDropWindow::tapSymbol(RegionCode symbol)
{
    // held tells whether the tap left this symbol in the hand.
    const bool held = hand_.tapSymbol(symbol);
    showHand();
    // Picked up: the child goes on to a box; put back: stays on the symbol.
    giveFocus(held ? firstOpenBox() : symbolControl(symbol));
}

void DragDropWindow::place(Control &box)
{
    const auto symbol = hand_.symbol();
    // With nothing held, a tap on a box does nothing.
    if (!symbol || !symbolControl(*symbol))
        return;
    const DragQuestion::Outcome outcome = judgeDrop(box, *symbol);
    // The hand is told the outcome before it is shown again; focus moves only after a right
    // placement.
    hand_.placed(outcome);
    showHand();
    if (outcome != DragQuestion::Outcome::Right)
        return;
    // The table done: "avanti"; otherwise back to the symbols for the next row.
    giveFocus(question_.allRowsRight() ? goOnButton() : symbolControl(*symbol));
}

void DragDropWindow::putBack()
{
    if (!hand_.isHeld())
        return;
    Control *symbol = symbolControl(*hand_.symbol());
    const Control *focused = focusedControl();
    // The focused control is a box only when the box array's member at its index is that same
    // control.
    const bool boxHadFocus = focused && boxes_[focused->index()] == focused;
    hand_.putBack();
    showHand();
    // Focus moves to the symbol only when it was on a box; otherwise it stays where it was.
    if (boxHadFocus)
        giveFocus(symbol);
}

void DragDropWindow::Escape() { putBack(); }

void DragDropWindow::interrupted() { putBack(); }

void DragDropWindow::showHand()
{
    const auto held = hand_.symbol();
    // symbolHeld fires only when the held symbol changes, with -1 for an empty hand.
    if (held != shownHeld_) {
        shownHeld_ = held;
        emit symbolHeld(held.value_or(-1));
    }
    for (size_t code = 0; code < symbols_.size(); ++code)
        if (Control *symbol = symbols_[code])
            symbol->setSelected(held == static_cast<RegionCode>(code));
    Control *symbol = held ? symbolControl(*held) : nullptr;
    setPointerPicture(symbol ? symbol->picture() : QString());
}

Control *DragDropWindow::symbolControl(RegionCode region) const
{
    // An out-of-range code and a missing control both give null.
    return region >= 0 && static_cast<size_t>(region) < symbols_.size() ? symbols_[static_cast<size_t>(region)].data()
                                                                        : nullptr;
}

Control *DragDropWindow::firstOpenBox() const
{
    // Filled boxes are disabled, so the first enabled box belongs to the first row still open;
    // once all rows are filled there is none.
    for (Control *box : boxes_.members())
        if (box->isEnabled())
            return box;
    return nullptr;
}

void DragDropWindow::describe()
{
    ExerciseWindow::describe();
    for (Control *item : rowItems_.members())
        item->setAccessibleName(spokenItem(item->picture()));
}

void DragDropWindow::describeRow(int row)
{
    Control *box = boxes_[row];
    Control *item = rowItems_[row];
    if (!box || !item)
        return;
    // The RowOpen or RowDone text gets the row number for %1 and the item's spoken name for %2.
    const std::string_view state = question_.rowDone(row) ? "RowDone" : "RowOpen";
    box->setAccessibleName(spoken(state).arg(row).arg(spokenItem(item->picture())));
}

}  // namespace zorbatel
