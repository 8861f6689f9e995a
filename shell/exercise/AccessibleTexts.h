#pragma once

#include "shell/files/DesignedText.h"

#include <QString>

#include <string_view>
#include <vector>

namespace zorbatel {

class Form;

// What the exercise windows tell assistive tools while a child plays: the
// counts, the faces, the state of each row, what each item is and the
// sentences said as the child plays ("Said."). The
// designed texts are Italian and live in one table; edition 2's window
// translation puts each one into the window in the chosen language, from the
// [Strings] section of the translation file under the key "Accessible."
// followed by the table's key, and a window keeps the Italian where the file
// lacks it. "%1" and "%2" stand for numbers and names.
namespace AccessibleTexts {

const std::vector<DesignedText> &designed();
// The key in the translation files and in the window: "Accessible.RightCount".
QString fileKey(std::string_view key);
// The text in the window's language.
QString text(const Form &window, std::string_view key);
// What an item picture shows: "un panda".
QString item(const Form &window, const QString &picture);

}  // namespace AccessibleTexts

}  // namespace zorbatel
