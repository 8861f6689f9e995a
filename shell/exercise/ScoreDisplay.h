#pragma once

#include "core/Scoreboard.h"

#include <QObject>
#include <QPointer>

#include <string_view>

namespace zorbatel {

class Control;
class Form;

// How a count is written: after an answer (" 7", one blank reserved for
// the sign) or plainly ("7": opening a window, reset).
enum class CountStyle { AfterAnswer, Plain };
enum class Count { Right, Wrong };

// The scoreboard as the child sees and hears it: the two count labels and
// the two faces. Every change of a count reaches it through its window's
// one signal, and is written here: the caption, the name for assistive tools
// and the announcement that it changed.
class ScoreDisplay : public QObject {
    Q_OBJECT
public:
    // Fetches the window's labels and faces once its controls are loaded.
    void attach(const Form &window);

    void showCount(Count count, int value, CountStyle style);
    // The smiling face after a right answer, the frowning one after a wrong.
    void showFace(bool right);
    // The names of the faces in the window's language.
    void nameFaces();

private:
    void nameFaces(std::string_view right, std::string_view wrong);

    const Form *window_ = nullptr;
    QPointer<Control> rightCount_, wrongCount_, rightFace_, wrongFace_;
};

}  // namespace zorbatel
