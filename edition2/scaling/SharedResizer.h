#pragma once

#include "clsResize.h"

#include "shell/EditionSupport.h"

#include <memory>

namespace zorbatel {

// The program's one scaling object: the clsResize of the window loaded last.
class SharedResizer final : public ScalingSupport {
public:
    // Replaces the held object (releasing the previous one) before sizing, so
    // the resize events raised by the sizing already reach the new object.
    void AttachAndSizeToScreen(Form &window, int percent) override;
    void ResizeControls() override;

    // The held object, or null before the first window loads.
    clsResize *current() const { return current_.get(); }

private:
    std::unique_ptr<clsResize> current_;
};

}  // namespace zorbatel
