#pragma once

#include <QString>

#include <cstdio>

namespace zorbatel {

// What a command run without a display prints and the status it ends with
// (see ExitStatus).
struct CommandAnswer {
    int status = 0;
    QString output;   // for standard output
    QString message;  // for standard error

    void print() const
    {
        std::fputs(output.toLocal8Bit().constData(), stdout);
        std::fputs(message.toLocal8Bit().constData(), stderr);
    }
};

}  // namespace zorbatel
