#pragma once

#include "shell/forms/Form.h"

namespace zorbatel {

// A window of either program with the steps every window of an edition
// shares. Edition 2 translates and scales its windows and makes them cover
// the screen when they become active; edition 1 opens them maximized.
class ProgramWindow : public Form {
    Q_OBJECT
public:
    using Form::Form;

protected:
    bool isEdition2() const;
    // Edition 2 Load steps: translation, then a scaling object sized to
    // three quarters of the screen.
    void translateAndScale();
    void scale();
    // Edition 2: top left corner, full screen height, then full width.
    void coverScreen();

    void Activate() override;
    void Resize() override;
    // What a window adds to the edition 2 activation.
    virtual void Activated() {}
};

}  // namespace zorbatel
