/*
 * Reads record files into one list with one entry per visit identifier. readRecordFiles hands
 * every file to a single Reading, so a visit whose lines sit in two files, or in a file named
 * twice, still comes out once. Each file is read whole, split at LF, parsed with one FieldTexts
 * shared by all files, and passed line by line to keep. Kept visits carry the account that owns
 * their file, and take moves the result out after the last file.
 */
#include "RecordReader.h"

#include "RecordFile.h"
#include "RecordLine.h"

#include "shell/files/RegularFileRead.h"

#include <QFile>
#include <QHash>

#include <cstring>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorbatel::record {

namespace {

using files::RegularFileRead;
using Status = RegularFileRead::Status;

// Warnings named one by one in each file; the rest are counted in one line.
constexpr int NamedSkips = 5;

// Empty when the file cannot be stat'ed. The numeric uid is returned when the user database has no
// entry for it or the entry does not fit the 4096-byte buffer.
QString ownerName(const QString &path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    struct passwd entry {};
    struct passwd *found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(info.st_uid, &entry, buffer, sizeof buffer, &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QString::number(info.st_uid);
}

// The text in parentheses of the cannot-read warning; statuses other than the two named fall back
// to the system's message for the saved error number.
QString refusal(const RegularFileRead &read)
{
    switch (read.status) {
    case Status::NotRegularFile:
        return QStringLiteral("not a regular file");
    case Status::TooLarge:
        return QStringLiteral("larger than %1 bytes").arg(MaxReadRecordBytes);
    default:
        return QString::fromLocal8Bit(std::strerror(read.error));
    }
}

// Which of two lines of one visit counts: the one written last. Lines of
// one visit come from one program, one after the other, so the later one
// ends later, or at the same second ends the visit.
bool isLater(const VisitRecord &line, const VisitRecord &than)
{
    // At equal end, true >= false lets a "done" line replace an "open" one but not the reverse.
    // Two lines of the same state tie, and then the line read later wins.
    if (line.end != than.end)
        return line.end > than.end;
    return line.finished >= than.finished;
}

class Reading {
public:
    // Keeps references to program and warn, so both must outlive the Reading, as they do inside
    // readRecordFiles.
    Reading(const QString &program, const Warning &warn) : program_(program), warn_(warn) {}

    void readFile(const QString &path, bool missingIsEmpty)
    {
        const RegularFileRead read = files::readRegularFile(path, MaxReadRecordBytes);
        if (read.status == Status::Missing && missingIsEmpty)
            return;
        if (read.status != Status::Read) {
            result_.unreadable << path;
            warn_(QStringLiteral("%1: cannot read %2 (%3); the report shows the other files")
                      .arg(program_, path, refusal(read)));
            return;
        }
        readLines(path, read.bytes);
    }

    RecordReading take() { return std::move(result_); }

private:
    void readLines(const QString &path, QByteArrayView bytes)
    {
        // Looked up once per file: every visit of this file gets the same account.
        const QString account = ownerName(path);
        // About a hundred bytes a line: room for the visits at once.
        const size_t expected = result_.visits.size() + static_cast<size_t>(bytes.size() / 100);
        result_.visits.reserve(expected);
        placeOfVisit_.reserve(static_cast<qsizetype>(expected));
        int skipped = 0;
        int number = 0;
        for (qsizetype at = 0; at < bytes.size();) {
            qsizetype end = bytes.indexOf('\n', at);
            if (end < 0)
                end = bytes.size();
            QByteArrayView line = bytes.sliced(at, end - at);
            at = end + 1;
            // Counted before the empty and header checks, so the numbers in warnings are the
            // file's own 1-based line numbers.
            ++number;
            // Lines ending in CR LF are read like LF ones.
            if (line.endsWith('\r'))
                line.chop(1);
            if (line.isEmpty() || line == RecordHeader)
                continue;
            if (auto visit = parseVisitLine(line, texts_)) {
                keep({std::move(*visit), account});
                continue;
            }
            if (++skipped <= NamedSkips)
                warn_(QStringLiteral("%1: line %2 of %3 is not a visit of the teacher's record; it is skipped")
                          .arg(program_)
                          .arg(number)
                          .arg(path));
        }
        if (skipped > NamedSkips)
            warn_(QStringLiteral("%1: %2 more lines of %3 are skipped as well")
                      .arg(program_)
                      .arg(skipped - NamedSkips)
                      .arg(path));
    }

    // Places are stored one above the index, so the 0 that QHash inserts for a new id means not
    // seen yet. A later line of a known id replaces the kept entry, account included, only when
    // isLater says so.
    void keep(RecordedVisit visit)
    {
        // One look-up: a visit not seen yet finds its place 0.
        size_t &place = placeOfVisit_[visit.visit.visitId];
        if (place == 0) {
            result_.visits.push_back(std::move(visit));
            place = result_.visits.size();
            return;
        }
        RecordedVisit &kept = result_.visits[place - 1];
        if (isLater(visit.visit, kept.visit))
            kept = std::move(visit);
    }

    const QString &program_;
    const Warning &warn_;
    RecordReading result_;
    FieldTexts texts_;
    QHash<QString, size_t> placeOfVisit_;  // 1 for the first visit kept
};

}  // namespace

QStringList ownRecordFiles()
{
    const QString own = defaultRecordFile();
    // The older file comes first, so when isLater ties, the line from the current file wins.
    return own.isEmpty() ? QStringList() : QStringList{olderRecordFile(own), own};
}

RecordReading readRecordFiles(const QStringList &files, const QString &program, const Warning &warn,
                              bool missingIsEmpty)
{
    Reading reading(program, warn);
    for (const QString &path : files)
        reading.readFile(path, missingIsEmpty);
    return reading.take();
}

}  // namespace zorbatel::record
