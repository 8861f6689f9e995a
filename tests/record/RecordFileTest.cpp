// The record file: where it is, who may read it, that it stays bounded,
// and that a full disk, a folder the user may not write or another program
// writing at the same moment loses no line and stops no lesson.
#include "tests/support/FixtureFiles.h"
#include "tests/support/TmpfsMount.h"

#include "shell/record/RecordFile.h"
#include "shell/record/RecordJournal.h"
#include "shell/record/RecordLine.h"
#include "shell/record/RecordReader.h"

#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorbatel::record;
using zorbatel::testing::fileContents;
using zorbatel::testing::fillFileSystem;
using zorbatel::testing::TmpfsMount;
using zorbatel::testing::writeFixtureFile;

namespace {

VisitRecord visit(const QString &id, int right = 1)
{
    return {.program = QStringLiteral("zorbatel2"),
            .child = QStringLiteral("Anna"),
            .exercise = 1,
            .right = right,
            .visitId = id,
            .finished = true};
}

QByteArray header() { return RecordHeader.toByteArray() + '\n'; }

mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// The visit identifiers of the lines after the header, or "no header";
// blank lines, which readers pass over, are passed over.
QStringList visitIds(const QString &path)
{
    QList<QByteArray> lines = fileContents(path).split('\n');
    if (lines.takeFirst() != RecordHeader || lines.takeLast() != "")
        return {QStringLiteral("no header")};
    QStringList ids;
    for (const QByteArray &line : lines) {
        const auto parsed = parseVisitLine(line);
        if (!line.isEmpty())
            ids << (parsed ? parsed->visitId : QStringLiteral("damaged"));
    }
    return ids;
}

// Blank lines up to the end of the file's last page of memory, so that on a
// full tmpfs not one more byte fits.
void fillLastPage(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    const qint64 page = ::sysconf(_SC_PAGESIZE);
    QVERIFY(file.write(QByteArray((page - file.size() % page) % page, '\n')) >= 0);
}

QString childProgram() { return QStringLiteral(RECORD_CHILD); }

// An ordinary user for the run of a child program; the superuser writes
// wherever it likes.
QStringList asOrdinaryUser(QStringList command)
{
    if (geteuid() == 0)
        command =
            QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")}
            + command;
    return command;
}

}  // namespace

class RecordFileTest : public QObject {
    Q_OBJECT
private slots:
    void ownFileIsInTheDataFolder();
    void foldersAndFileForTheUserAlone();
    void linesFollowTheHeader();
    void oldLinesMoveToOneOlderFile();
    void cutLineStaysALineOfItsOwn();
    void fullDiskIsToldOnceAndNothingIsLost();
    void writeCutShortIsTakenBack();
    void unwritableFolderIsToldOnceAndTheLessonGoesOn();
    void twoProgramsAppendingAtOnce_data();
    void twoProgramsAppendingAtOnce();
    void lockHeldElsewhereStallsNothing();
    void pipeInPlaceOfTheFileIsRefused();
};

void RecordFileTest::ownFileIsInTheDataFolder()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        oldData.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData);
    });
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_DATA_HOME");
    QCOMPARE(defaultRecordFile(), home.path() + "/.local/share/zorbatel/record.csv");
    QCOMPARE(ownRecordFiles(),
             (QStringList{home.path() + "/.local/share/zorbatel/record.1.csv",
                          home.path() + "/.local/share/zorbatel/record.csv"}));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath("data")));
    QCOMPARE(defaultRecordFile(), home.filePath("data") + "/zorbatel/record.csv");
}

// Whatever the umask, a pupil's record is theirs alone.
void RecordFileTest::foldersAndFileForTheUserAlone()
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("share"));
    const QString path = data + QStringLiteral("/zorbatel/record.csv");
    const mode_t umaskBefore = ::umask(0);
    const auto restore = qScopeGuard([&] { ::umask(umaskBefore); });
    QVERIFY(!RecordFile(path).append(visitLine(visit("v1"))));
    QCOMPARE(modeOf(data), mode_t(0700));
    QCOMPARE(modeOf(data + "/zorbatel"), mode_t(0700));
    QCOMPARE(modeOf(path), mode_t(0600));

    // A mode the user chose later is the user's business.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
    QVERIFY(!RecordFile(path).append(visitLine(visit("v2"))));
    QCOMPARE(modeOf(path), mode_t(0640));
}

void RecordFileTest::linesFollowTheHeader()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    const RecordFile file(path);
    QVERIFY(!file.append(visitLine(visit("v1"))));
    QVERIFY(!file.append(visitLine(visit("v2")) + visitLine(visit("v3"))));
    QCOMPARE(fileContents(path), header() + visitLine(visit("v1")) + visitLine(visit("v2")) + visitLine(visit("v3")));

    // A file left empty by a crash gets its header.
    writeFixtureFile(path, {});
    QVERIFY(!file.append(visitLine(visit("v4"))));
    QCOMPARE(fileContents(path), header() + visitLine(visit("v4")));
}

// The file never grows past its bound: its lines go to the one older file
// first, which a later move replaces.
void RecordFileTest::oldLinesMoveToOneOlderFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    const QString older = dir.filePath(QStringLiteral("record.1.csv"));
    QCOMPARE(olderRecordFile(path), older);
    const qint64 line = visitLine(visit("v01")).size();
    const RecordFile file(path, header().size() + 3 * line);
    QStringList written;
    for (int n = 1; n <= 7; ++n) {
        written << QStringLiteral("v%1").arg(n, 2, 10, QLatin1Char('0'));
        QVERIFY(!file.append(visitLine(visit(written.last()))));
        QVERIFY(QFileInfo(path).size() <= header().size() + 3 * line);
    }
    QCOMPARE(visitIds(older), (QStringList{"v04", "v05", "v06"}));
    QCOMPARE(visitIds(path), QStringList{"v07"});
}

// A line cut short (an older program, a crash) is skipped by the reader and
// spoils no line after it.
void RecordFileTest::cutLineStaysALineOfItsOwn()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    writeFixtureFile(path, header() + visitLine(visit("v1")) + visitLine(visit("v2")).left(30));
    QVERIFY(!RecordFile(path).append(visitLine(visit("v3"))));
    QCOMPARE(visitIds(path), (QStringList{"v1", "damaged", "v3"}));
    QStringList warnings;
    const RecordReading read = readRecordFiles({path}, "zorbatel2", [&](const QString &w) { warnings << w; });
    QCOMPARE(read.visits.size(), size_t(2));
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("line 3 of " + path), qPrintable(warnings[0]));
}

void RecordFileTest::fullDiskIsToldOnceAndNothingIsLost()
{
    QTemporaryDir mountPoint;
    const TmpfsMount small(mountPoint.path());
    if (!small.mounted())
        QSKIP("cannot mount a file system here (not the superuser)");
    const QString path = mountPoint.filePath(QStringLiteral("zorbatel/record.csv"));
    QStringList warnings;
    RecordJournal journal(RecordFile(path), QStringLiteral("zorbatel2"), [&](const QString &w) { warnings << w; });
    journal.write(visit("v1"));
    fillLastPage(path);
    QVERIFY(fillFileSystem(mountPoint.path()));

    journal.write(visit("v2"));
    journal.write(visit("v3", 1));
    journal.write(visit("v3", 2));  // the same visit a minute later
    QCOMPARE(visitIds(path), QStringList{"v1"});
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].startsWith("zorbatel2: cannot write the teacher's record " + path), qPrintable(warnings[0]));
    QVERIFY2(warnings[0].contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(warnings[0]));

    // Room again: the visits kept go with the next line.
    QVERIFY(QFile::remove(mountPoint.filePath(QStringLiteral("filler"))));
    journal.write(visit("v4"));
    QCOMPARE(visitIds(path), (QStringList{"v1", "v2", "v3", "v4"}));
    const RecordReading read = readRecordFiles({path}, "zorbatel2", [&](const QString &w) { warnings << w; });
    QCOMPARE(read.visits.size(), size_t(4));
    QCOMPARE(read.visits[2].visit.right, 2);
    QCOMPARE(warnings.size(), 1);
}

// Room for part of the lines only: the part written is taken back, so no
// line is left cut short.
void RecordFileTest::writeCutShortIsTakenBack()
{
    QTemporaryDir mountPoint;
    const TmpfsMount small(mountPoint.path());
    if (!small.mounted())
        QSKIP("cannot mount a file system here (not the superuser)");
    const QString path = mountPoint.filePath(QStringLiteral("record.csv"));
    const RecordFile file(path);
    QVERIFY(!file.append(visitLine(visit("v1"))));
    QVERIFY(fillFileSystem(mountPoint.path()));
    const QByteArray before = fileContents(path);

    QByteArray many;
    for (int n = 0; n < 200; ++n)
        many += visitLine(visit(QStringLiteral("w%1").arg(n)));
    QCOMPARE(file.append(many), std::make_error_code(std::errc::no_space_on_device));
    QCOMPARE(fileContents(path), before);
}

// A user whose data folder cannot be written: one line on standard error,
// and the lesson plays to its end.
void RecordFileTest::unwritableFolderIsToldOnceAndTheLessonGoesOn()
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkdir(data));
    QVERIFY(QFile::setPermissions(
        dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    QVERIFY(QFile::setPermissions(data, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    const auto writableAgain =
        qScopeGuard([&] { QFile::setPermissions(data, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    const QString path = data + QStringLiteral("/zorbatel/record.csv");

    QStringList command = asOrdinaryUser({childProgram(), QStringLiteral("lesson"), path, QStringLiteral("Anna")});
    QProcess child;
    child.start(command.takeFirst(), command);
    QVERIFY(child.waitForStarted());
    child.write("start 1\nright tap\nend\nstart 2\nwrong drag\nminute\nend\n");
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(child.readAllStandardOutput(), QByteArray("ok\n").repeated(7));
    const QList<QByteArray> errors = child.readAllStandardError().split('\n');
    QCOMPARE(errors.size(), 2);
    QVERIFY2(errors[0].startsWith("zorbatel2: cannot write the teacher's record " + QFile::encodeName(path)),
             errors[0].constData());
    QVERIFY(!QFile::exists(data + "/zorbatel"));
}

void RecordFileTest::twoProgramsAppendingAtOnce_data()
{
    QTest::addColumn<qint64>("maxBytes");
    QTest::newRow("one file") << MaxRecordFileBytes;
    // The lines of both fill the file once and a half: one move to the older file.
    QTest::newRow("moved to the older file on the way") << qint64(60000);
}

// Two programs write 400 visits each as fast as they can: every line is
// there once, whole, under a header.
void RecordFileTest::twoProgramsAppendingAtOnce()
{
    QFETCH(qint64, maxBytes);
    constexpr int Visits = 400;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    QProcess first, second;
    for (auto [process, tag] : {std::pair{&first, "a"}, std::pair{&second, "b"}})
        process->start(childProgram(),
                       {"append", path, QString::number(Visits), QString::fromLatin1(tag), QString::number(maxBytes)});
    for (QProcess *process : {&first, &second}) {
        QVERIFY(process->waitForFinished(60000));
        QVERIFY2(process->exitCode() == 0, process->readAllStandardError().constData());
    }
    const QString older = olderRecordFile(path);
    QStringList ids = visitIds(path);
    if (QFile::exists(older))
        ids = visitIds(older) + ids;
    QCOMPARE(ids.size(), 2 * Visits);
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 2 * Visits);
    QVERIFY(!ids.contains("damaged") && !ids.contains("no header"));
    QCOMPARE(QFile::exists(older), maxBytes < MaxRecordFileBytes);
}

// Something else keeps the file locked: the lesson waits two seconds at most,
// not for ever, and is told.
void RecordFileTest::lockHeldElsewhereStallsNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    const RecordFile file(path);
    QVERIFY(!file.append(visitLine(visit("v1"))));
    QProcess holder;
    holder.start(QStringLiteral("flock"), {"--no-fork", path, "-c", "echo locked; exec sleep 30"});
    const auto stop = qScopeGuard([&] {
        holder.kill();
        holder.waitForFinished();
    });
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readAll(), QByteArray("locked\n"));
    QCOMPARE(file.append(visitLine(visit("v2"))), std::make_error_code(std::errc::device_or_resource_busy));
    QCOMPARE(visitIds(path), QStringList{"v1"});
}

void RecordFileTest::pipeInPlaceOfTheFileIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("record.csv"));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    QVERIFY(RecordFile(path).append(visitLine(visit("v1"))));
}

QTEST_GUILESS_MAIN(RecordFileTest)
#include "RecordFileTest.moc"
