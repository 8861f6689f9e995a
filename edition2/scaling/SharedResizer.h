#pragma once

#include "clsResize.h"

#include <memory>

namespace zorbatel {

// The program's one scaling object: the clsResize of the window loaded last.
class SharedResizer {
public:
    // Replaces the held object (releasing the previous one) before sizing, so
    // the resize events raised by the sizing already reach the new object.
    void AttachAndSizeToScreen(Form &window, int percent);
    // Scales the controls of the window the held object sizes.
    void ResizeControls();

    // The held object, or null before the first window loads.
    clsResize *current() const { return current_.get(); }

private:
    std::unique_ptr<clsResize> current_;
};

}  // namespace zorbatel
