#pragma once

#include <QByteArray>

namespace zorbatel {

class Program;

// The entry routine: a program that runs once per user and display ends at
// once, silently, when another copy runs; otherwise the random source is
// seeded, the edition takes its own step (edition 2 switches the sounds on)
// and the start window is shown. Returns false when the program is to end.
bool Main(Program &program, bool anotherCopyRuns);

// What a second start asks of the copy that runs: its current window, the
// one loaded last, comes to the front (with that start's activation token).
void showCurrentWindow(Program &program, const QByteArray &activationToken);

}  // namespace zorbatel
