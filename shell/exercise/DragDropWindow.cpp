#include "DragDropWindow.h"

#include "ExerciseDesign.h"

#include "shell/Program.h"

namespace zorbatel {

namespace {
const QString Slot = QStringLiteral("PictureDentro");
const QString DropBox = QStringLiteral("Image3");
const QString RowItem = QStringLiteral("Picture2");
const QString Avanti = QStringLiteral("Command2");
}  // namespace

DragSymbols DragSymbols::edition2()
{
    DragSymbols result;
    for (RegionCode code = 0; code < 4; ++code)
        result.symbols.push_back({QStringLiteral("Image1"), code, code});
    return result;
}

DragSymbols DragSymbols::edition1()
{
    return {{{QStringLiteral("Image1"), -1, edition1::Inside}, {QStringLiteral("Image2"), -1, edition1::Outside}}};
}

RegionCode DragSymbols::regionOf(const Control &control) const
{
    for (const Symbol &symbol : symbols)
        if (symbol.name == control.name() && symbol.index == control.index())
            return symbol.region;
    return -1;
}

DragDropWindow::DragDropWindow(Program &program, FormDesign design, const ExerciseRules &spec, DragSymbols symbols)
    : ExerciseWindow(program, std::move(design), spec), symbols_(std::move(symbols)), question_(spec)
{}

void DragDropWindow::NewQuestion()
{
    putBack();
    newBackColor();
    setEnabled(Avanti, false);
    question_.newQuestion(program().random());
    for (int row = 1; row <= DragQuestion::Rows; ++row) {
        setVisible(Slot, true, question_.rowSlot(row));
        describeRow(row);
    }
    focusFirst();
}

void DragDropWindow::clearQuestion()
{
    putBack();
    for (int slot = 1; slot <= spec().slotCount(); ++slot)
        setVisible(Slot, false, slot);
    for (int row = 1; row <= DragQuestion::Rows; ++row) {
        if (Control *box = control(DropBox, row)) {
            box->setEnabled(true);
            box->setPicture({});
        }
    }
}

void DragDropWindow::Drop(Control &target, Control &source) { judgeDrop(target, source); }

DragQuestion::Outcome DragDropWindow::judgeDrop(Control &target, Control &source)
{
    const RegionCode symbol = symbols_.regionOf(source);
    if (target.name() != DropBox || symbol < 0 || !target.isEnabled())
        return DragQuestion::Outcome::Ignored;
    const DragQuestion::Outcome outcome = question_.drop(target.index(), symbol);
    switch (outcome) {
    case DragQuestion::Outcome::Right:
        markRight();
        program().feedback().PlaySuccessSound();
        if (question_.allRowsRight())
            setEnabled(Avanti, true);
        target.setPicture(source.picture());
        target.setEnabled(false);
        describeRow(target.index());
        break;
    case DragQuestion::Outcome::Wrong:
        answeredWrong();
        break;
    case DragQuestion::Outcome::Ignored:
        break;
    }
    return outcome;
}

void DragDropWindow::exerciseClick(Control &control)
{
    const RegionCode region = symbols_.regionOf(control);
    if (region >= 0)
        tapSymbol(control, region);
    else if (control.name() == DropBox)
        place(control);
    else if (control.name() == Slot || control.picture() == assetName(spec().drawing))
        putBack();
}

void DragDropWindow::tapSymbol(Control &symbol, RegionCode region)
{
    const bool held = hand_.tapSymbol(region);
    showHand();
    // Picked up: the child goes on to a box; put back: stays on the symbol.
    giveFocus(held ? firstOpenBox() : &symbol);
}

void DragDropWindow::place(Control &box)
{
    const auto symbol = hand_.symbol();
    Control *source = symbol ? symbolControl(*symbol) : nullptr;
    if (!source)
        return;
    const DragQuestion::Outcome outcome = judgeDrop(box, *source);
    hand_.placed(outcome);
    showHand();
    if (outcome != DragQuestion::Outcome::Right)
        return;
    // The table done: "avanti"; otherwise back to the symbols for the next row.
    giveFocus(question_.allRowsRight() ? control(Avanti) : source);
}

void DragDropWindow::putBack()
{
    if (!hand_.isHeld())
        return;
    Control *symbol = symbolControl(*hand_.symbol());
    const bool boxHadFocus = focusedControl() && focusedControl()->name() == DropBox;
    hand_.putBack();
    showHand();
    if (boxHadFocus)
        giveFocus(symbol);
}

void DragDropWindow::DragStarted(Control &) { putBack(); }

void DragDropWindow::Escape() { putBack(); }

void DragDropWindow::interrupted() { putBack(); }

void DragDropWindow::showHand()
{
    const auto held = hand_.symbol();
    for (const DragSymbols::Symbol &s : symbols_.symbols)
        if (Control *c = control(s.name, s.index))
            c->setSelected(held == s.region);
    Control *symbol = held ? symbolControl(*held) : nullptr;
    setPointerPicture(symbol ? symbol->picture() : QString());
}

Control *DragDropWindow::symbolControl(RegionCode region) const
{
    for (const DragSymbols::Symbol &s : symbols_.symbols)
        if (s.region == region)
            return control(s.name, s.index);
    return nullptr;
}

Control *DragDropWindow::firstOpenBox() const
{
    for (int row = 1; row <= DragQuestion::Rows; ++row)
        if (Control *box = control(DropBox, row); box && box->isEnabled())
            return box;
    return nullptr;
}

void DragDropWindow::describe()
{
    ExerciseWindow::describe();
    for (int row = 1; row <= DragQuestion::Rows; ++row)
        if (Control *item = control(RowItem, row))
            item->setAccessibleName(spokenItem(item->picture()));
}

void DragDropWindow::describeRow(int row)
{
    Control *box = control(DropBox, row);
    Control *item = control(RowItem, row);
    if (!box || !item)
        return;
    const std::string_view state = question_.rowDone(row) ? "RowDone" : "RowOpen";
    box->setAccessibleName(spoken(state).arg(row).arg(spokenItem(item->picture())));
}

}  // namespace zorbatel
