/*
 * Runs the report command. It reads the record files, summarizes them, and then either prints the
 * text report or replaces the page file, turning the outcome into an exit status.
 */
#include "ReportCommand.h"

#include "HtmlReport.h"
#include "RecordReader.h"
#include "ReportModel.h"
#include "TextReport.h"

#include "shell/ExitStatus.h"
#include "shell/files/ClassSettings.h"
#include "shell/files/FileReplacement.h"

namespace zorbatel::record {

namespace {

// The page holds children's names: a new one is for its writer's eyes only.
constexpr mode_t PageMode = 0600;

}  // namespace

int runReport(const ReportRequest &request, QTextStream &out, QTextStream &err)
{
    // Each warning is flushed at once, so it appears on err while reading goes on.
    const Warning warn = [&err](const QString &line) { err << line << '\n' << Qt::flush; };
    const bool own = request.files.isEmpty();
    // With no files named, the user's own files are read and a missing one is silent. A named file
    // that is missing counts as unreadable.
    const RecordReading reading = readRecordFiles(own ? ownRecordFiles() : request.files, request.program, warn, own);
    const int readStatus = reading.unreadable.isEmpty() ? ExitDone : ExitRecordUnreadable;
    const Report report = summarize(reading.visits);
    const ReportTexts texts(request.texts);
    if (!request.htmlFile) {
        out << textReport(report, texts) << Qt::flush;
        return readStatus;
    }
    const std::error_code error =
        files::replaceFile(*request.htmlFile, htmlReport(report, texts, request.languageCode).toUtf8(), {}, PageMode);
    if (error) {
        warn(QStringLiteral("%1: cannot write %2 (%3)")
                 .arg(request.program, *request.htmlFile, QString::fromLocal8Bit(error.message())));
        // A failed write returns its own status in place of the reading status.
        return files::writeExitStatus(error);
    }
    out << *request.htmlFile << '\n' << Qt::flush;
    return readStatus;
}

}  // namespace zorbatel::record
