// A program that records as zorbatel2 does, for the tests that kill it
// during a visit, run it as a user who may not write, or run two at once:
//   record_child lesson FILE [CHILD]   plays the words read on standard input
//                                      (see ScriptedWindow), answering "ok"
//                                      to each; ends with 0 at end of input
//   record_child append FILE COUNT TAG MAXBYTES
//                                      appends COUNT visits with identifiers
//                                      TAG-1, TAG-2...; ends with 0 when all
//                                      were written
#include "tests/record/RecordTestSupport.h"

#include "shell/record/RecordFile.h"
#include "shell/record/RecordJournal.h"
#include "shell/record/RecordLine.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

using namespace zorbatel;
using namespace zorbatel::record;

namespace {

int playLesson(const QString &file, const QString &child)
{
    RecordJournal journal{RecordFile(file), QStringLiteral("zorbatel2")};
    testing::ManualTicker ticker;
    VisitRecorder recorder(journal, ticker, systemSources(), QStringLiteral("zorbatel2"), child);
    testing::ScriptedWindow window(recorder, ticker);
    for (std::string line; std::getline(std::cin, line);) {
        if (!window.play(QString::fromStdString(line)))
            return 2;
        std::puts("ok");
        std::fflush(stdout);
    }
    return 0;
}

int appendVisits(const QString &file, int count, const QString &tag, qint64 maxBytes)
{
    const RecordFile record(file, maxBytes);
    VisitRecord visit{.program = QStringLiteral("zorbatel2"), .child = tag, .exercise = 1, .finished = true};
    for (int n = 1; n <= count; ++n) {
        visit.visitId = QStringLiteral("%1-%2").arg(tag).arg(n);
        visit.right = n;
        if (const std::error_code error = record.append(visitLine(visit))) {
            std::fprintf(stderr, "visit %d: %s\n", n, error.message().c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() >= 3 && arguments.size() <= 4 && arguments[1] == u"lesson")
        return playLesson(arguments[2], arguments.value(3));
    if (arguments.size() == 6 && arguments[1] == u"append")
        return appendVisits(arguments[2], arguments[3].toInt(), arguments[4], arguments[5].toLongLong());
    return 2;
}
