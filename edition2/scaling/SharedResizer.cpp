/*
 * Holds one clsResize, made anew for each window that is sized, and passes control scaling on to
 * it.
 */
#include "SharedResizer.h"

namespace zorbatel {

void SharedResizer::AttachAndSizeToScreen(Form &window, int percent)
{
    current_ = std::make_unique<clsResize>();
    current_->setSourceForm(&window);
    current_->SizeFormToScreen(static_cast<std::uint8_t>(percent));
}

void SharedResizer::ResizeControls()
{
    // Before any window is attached there is nothing to scale.
    if (current_)
        current_->ResizeControls();
}

}  // namespace zorbatel
