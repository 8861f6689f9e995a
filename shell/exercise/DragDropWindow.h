#pragma once

#include "ExerciseWindow.h"

#include "core/DragQuestion.h"
#include "core/HeldSymbol.h"
#include "shell/forms/ControlArray.h"

#include <vector>

namespace zorbatel {

// The drag symbols of an edition's drag-and-drop windows: which control
// stands for which region, and the drawing a tap puts a held symbol back on.
struct DragDesign {
    struct Symbol {
        QString name;
        int index;  // -1 for a control outside an array
    };
    std::vector<Symbol> symbols;  // by region code
    QString drawing;
};

// Five rows at once, answered by dragging symbols into the drop boxes
// (exercises 6 to 10), or by picking a symbol up with a click (or Space)
// and placing it with a click on a box: a placement is judged as the drop
// of that symbol on that box.
class DragDropWindow : public ExerciseWindow {
    Q_OBJECT
public:
    DragDropWindow(Program &program, FormDesign design, const ExerciseRules &spec, DragDesign symbols);

protected:
    void connectControls() override;
    void NewQuestion() override;
    void clearQuestion() override;
    void Escape() override;
    void describe() override;
    void interrupted() override;

private:
    DragQuestion::Outcome judgeDrop(Control &box, RegionCode symbol);
    void tapSymbol(RegionCode symbol);
    void place(Control &box);
    void putBack();
    void showHand();
    Control *symbolControl(RegionCode region) const;
    Control *firstOpenBox() const;
    void describeRow(int row);
    QString rowItem(int row) const;

    DragDesign design_;
    DragQuestion question_;
    HeldSymbol hand_;
    std::optional<RegionCode> shownHeld_;     // the hand as last shown
    std::vector<QPointer<Control>> symbols_;  // by region code
    ControlArray slots_;
    ControlArray boxes_;     // by row
    ControlArray rowItems_;  // by row
};

}  // namespace zorbatel
