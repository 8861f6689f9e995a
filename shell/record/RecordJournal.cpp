/*
 * Each write gathers every line still unwritten, with this visit's newest line replacing its older
 * one, and appends them all together. Success clears the backlog; failure keeps it for the next
 * write.
 */
#include "RecordJournal.h"

#include "RecordLine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace zorbatel::record {

void warnOnStandardError(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stderr);
    std::fflush(stderr);
}

RecordJournal::RecordJournal(RecordFile file, QString program, Warning warn)
    : file_(std::move(file)), program_(std::move(program)), warn_(std::move(warn))
{}

void RecordJournal::write(const VisitRecord &visit)
{
    std::erase_if(unwritten_, [&](const Unwritten &line) { return line.visitId == visit.visitId; });
    unwritten_.push_back({visit.visitId, visitLine(visit)});
    QByteArray lines;
    for (const Unwritten &line : unwritten_)
        lines += line.line;
    const std::error_code error = file_.append(lines);
    if (!error) {
        unwritten_.clear();
        return;
    }
    // told_ turns true at the first failure, so only that one warning is printed during the
    // journal's whole life.
    if (std::exchange(told_, true))
        return;
    warn_(QStringLiteral("%1: cannot write the teacher's record %2 (%3); the lesson goes on, and the record is "
                         "tried again at each visit")
              .arg(program_, file_.path(), QString::fromLocal8Bit(error.message())));
}

}  // namespace zorbatel::record
