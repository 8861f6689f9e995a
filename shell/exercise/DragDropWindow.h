#pragma once

#include "ExerciseWindow.h"

#include "core/DragQuestion.h"
#include "core/HeldSymbol.h"

#include <vector>

namespace zorbatel {

// The drag symbols of a window: which control stands for which region.
struct DragSymbols {
    struct Symbol {
        QString name;
        int index;  // -1 for a control outside an array
        RegionCode region;
    };
    std::vector<Symbol> symbols;

    // `Image1(0)`..`Image1(3)`, index = region code.
    static DragSymbols edition2();
    // `Image1` inside, `Image2` outside.
    static DragSymbols edition1();
    // The region the control stands for, or -1 when it is no symbol.
    RegionCode regionOf(const Control &control) const;
};

// Five rows at once, answered by dragging symbols into the drop boxes
// `Image3(1)`..`Image3(5)` (exercises 6 to 10), or by picking a symbol up
// with a click (or Space) and placing it with a click on a box: a placement
// is judged as the drop of that symbol on that box.
class DragDropWindow : public ExerciseWindow {
    Q_OBJECT
public:
    DragDropWindow(Program &program, FormDesign design, const ExerciseRules &spec, DragSymbols symbols);

    const DragQuestion &question() const { return question_; }
    const HeldSymbol &held() const { return hand_; }

protected:
    void NewQuestion() override;
    void clearQuestion() override;
    void Drop(Control &target, Control &source) override;
    void DragStarted(Control &source) override;
    void Escape() override;
    void exerciseClick(Control &control) override;
    void describe() override;
    void interrupted() override;

private:
    DragQuestion::Outcome judgeDrop(Control &target, Control &source);
    void tapSymbol(Control &symbol, RegionCode region);
    void place(Control &box);
    void putBack();
    void showHand();
    Control *symbolControl(RegionCode region) const;
    Control *firstOpenBox() const;
    void describeRow(int row);

    DragSymbols symbols_;
    DragQuestion question_;
    HeldSymbol hand_;
};

}  // namespace zorbatel
