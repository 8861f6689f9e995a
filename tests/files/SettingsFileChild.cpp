// A process that reads or writes one settings file as zorbatel2 does, for
// the tests that must watch a write die half-way or a read hang:
//   settings_file_child write PATH VALUE        writes VALUE, ends with 0 when it is on disk
//   settings_file_child kill PATH VALUE STEP    writes VALUE, killed (SIGKILL) before STEP
//   settings_file_child abort PATH VALUE STEP   writes VALUE, aborts (SIGABRT) before STEP
//   settings_file_child stop PATH VALUE STEP    writes VALUE, stops (SIGSTOP) before STEP until continued
//   settings_file_child read PATH               prints "read" or "refused"
#include "shell/files/ProfileFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <csignal>
#include <cstdio>
#include <cstdlib>

using namespace zorbatel::files;

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == u"read") {
        std::puts(readProfile(arguments[2]) ? "read" : "refused");
        return 0;
    }
    if (arguments.size() == 4 && arguments[1] == u"write")
        return writeProfileValue(arguments[2], QStringLiteral("Language"), QStringLiteral("CurrentLanguage"),
                                 arguments[3])
            ? 0
            : 1;
    if (arguments.size() != 5)
        return 2;
    const QString how = arguments[1];
    const int stopAt = arguments[4].toInt();
    const ReplaceHook stop = [&](ReplaceStep step) {
        if (static_cast<int>(step) == stopAt) {
            if (how == u"stop")
                std::raise(SIGSTOP);
            else if (how == u"kill")
                std::raise(SIGKILL);
            else
                std::abort();
        }
        return std::error_code();
    };
    return writeProfileValue(arguments[2], QStringLiteral("Language"), QStringLiteral("CurrentLanguage"), arguments[3],
                             stop)
        ? 0
        : 1;
}
