#pragma once

#include <QByteArray>

namespace zorbatel {

class Program;

// The entry routine: edition 2 ends at once, silently, when another copy
// runs; otherwise the random source is seeded, sounds are switched on and
// the start window is shown. Returns false when the program is to end.
bool Main(Program &program, bool anotherCopyRuns);

// What a second start of edition 2 asks of the copy that runs: its current
// window, the one loaded last, comes to the front (with that start's
// activation token).
void showCurrentWindow(Program &program, const QByteArray &activationToken);

}  // namespace zorbatel
