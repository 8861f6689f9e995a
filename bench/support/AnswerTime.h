#pragma once

#include <functional>

namespace zorbatel {
class Form;
}

namespace zorbatel::bench {

// The time of an answer as the child sees it, ms: `answer` given, the
// window painted (grab) and the next posted event served.
double timedAnswer(Form &window, const std::function<void()> &answer);

}  // namespace zorbatel::bench
