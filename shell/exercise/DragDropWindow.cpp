#include "DragDropWindow.h"

#include "shell/Program.h"

namespace zorbatel {

namespace {
const QString Slot = QStringLiteral("PictureDentro");
const QString DropBox = QStringLiteral("Image3");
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
{
}

void DragDropWindow::NewQuestion()
{
    newBackColor();
    setEnabled(QStringLiteral("Command2"), false);
    question_.newQuestion(program().random());
    for (int row = 1; row <= DragQuestion::Rows; ++row)
        setVisible(Slot, true, question_.rowSlot(row));
}

void DragDropWindow::clearQuestion()
{
    for (int slot = 1; slot <= spec().slotCount(); ++slot)
        setVisible(Slot, false, slot);
    for (int row = 1; row <= DragQuestion::Rows; ++row) {
        if (Control *box = control(DropBox, row)) {
            box->setEnabled(true);
            box->setPicture({});
        }
    }
}

void DragDropWindow::Drop(Control &target, Control &source)
{
    const RegionCode symbol = symbols_.regionOf(source);
    if (target.name() != DropBox || symbol < 0 || !target.isEnabled())
        return;
    switch (question_.drop(target.index(), symbol)) {
    case DragQuestion::Outcome::Right:
        markRight();
        program().feedback().PlaySuccessSound();
        if (question_.allRowsRight())
            setEnabled(QStringLiteral("Command2"), true);
        target.setPicture(source.picture());
        target.setEnabled(false);
        break;
    case DragQuestion::Outcome::Wrong:
        answeredWrong();
        break;
    case DragQuestion::Outcome::Ignored:
        break;
    }
}

}  // namespace zorbatel
