#pragma once

#include <QByteArrayView>
#include <QString>

#include <system_error>

namespace zorbatel::record {

// The user's own record file, $XDG_DATA_HOME/zorbatel/record.csv
// (~/.local/share/zorbatel/record.csv); empty when the user has no data folder.
QString defaultRecordFile();

// The one older file of a record file: record.1.csv beside record.csv.
QString olderRecordFile(const QString &path);

// When a line would make the file larger than this, the file's lines first
// become its older file (replacing the one there was), so one user's record
// never takes more than twice this on the disk.
inline constexpr qint64 MaxRecordFileBytes = 4 * 1024 * 1024;

// Appends lines to a record file that other programs may be appending to at
// the same moment. Missing folders are created (mode 0700), and the file
// (mode 0600) with the header line of the format. Each append is one write
// under an exclusive lock of the file, then synced to the disk: lines of two
// programs never mix, and a crash loses no line that append returned for.
class RecordFile {
public:
    explicit RecordFile(QString path, qint64 maxBytes = MaxRecordFileBytes);

    // Nothing when the lines are on the disk; otherwise the error that
    // stopped them, with nothing of them left in the file.
    std::error_code append(QByteArrayView lines) const;

    const QString &path() const { return path_; }

private:
    QString path_;
    qint64 maxBytes_;
};

}  // namespace zorbatel::record
