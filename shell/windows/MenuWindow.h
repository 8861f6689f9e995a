#pragma once

#include "ProgramWindow.h"

#include <QPointer>

namespace zorbatel {

// FormMenu: one button per exercise, "Esci", and where the edition has them
// the sounds and voice check boxes and the language menu.
class MenuWindow : public ProgramWindow {
    Q_OBJECT
public:
    using ProgramWindow::ProgramWindow;

protected:
    void connectControls() override;
    void Load() override;

private:
    Control *buttonOfExerciseLeft() const;

    QPointer<Control> sounds_;
    QPointer<Control> voice_;
};

}  // namespace zorbatel
