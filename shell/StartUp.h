#pragma once

namespace zorbatel {

class Edition;

// The whole run of a program of the given edition, from its command line
// to its end: options that only print or set up a machine end it before it
// needs a display; otherwise the desktop services, the single-instance test
// where the edition has one, the program and its windows, and the event
// loop. Returns the exit status.
int runProgram(Edition &edition, int argc, char *argv[]);

}  // namespace zorbatel
