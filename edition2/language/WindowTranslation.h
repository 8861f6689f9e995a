#pragma once

#include "shell/files/ProfileValues.h"

#include <optional>

namespace zorbatel {
class Form;
}

namespace zorbatel::language {

// Puts the texts of the window's section of a translation file into the
// window and its controls. Nothing changes without a file; a control keeps a
// text that the file leaves empty; a control that lacks a property keeps
// going with the next one.
void translateWindow(Form &window, const std::optional<files::ProfileValues> &file);

}  // namespace zorbatel::language
