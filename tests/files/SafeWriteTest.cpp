// Writing a settings file never loses it: a full disk, a failing step or a
// process killed half-way leaves the old file whole or the new one, and a
// failed write says so.
#include "tests/support/FixtureFiles.h"
#include "tests/support/TmpfsMount.h"

#include "shell/files/FileReplacement.h"
#include "shell/files/ProfileFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include <sys/stat.h>

using namespace zorbatel::files;
using zorbatel::testing::fileContents;
using zorbatel::testing::fillFileSystem;
using zorbatel::testing::folderEntries;
using zorbatel::testing::TmpfsMount;
using zorbatel::testing::writeFixtureFile;

Q_DECLARE_METATYPE(ReplaceStep)

namespace {

const QString Section = QStringLiteral("Language");
const QString Key = QStringLiteral("CurrentLanguage");

// A settings file with more in it than the choice, all of which must survive.
const QByteArray OldFile =
    "; chosen at install\r\n[Language]\r\nCurrentLanguage=Italiano\r\n[Other]\r\nKeep=\"me\"\r\n";
const QByteArray NewFile = "; chosen at install\r\n[Language]\r\nCurrentLanguage=English\r\n[Other]\r\nKeep=\"me\"\r\n";

// Whether the process is stopped by a signal (state T in /proc).
bool isStopped(qint64 pid)
{
    const QByteArray status = zorbatel::testing::fileContents(QStringLiteral("/proc/%1/stat").arg(pid));
    const qsizetype nameEnd = status.lastIndexOf(')');
    return nameEnd > 0 && status.mid(nameEnd + 2, 1) == "T";
}

ProfileWrite writeEnglish(const QString &path, const ReplaceHook &hook = {})
{
    return writeProfileValue(path, Section, Key, QStringLiteral("English"), hook);
}

}  // namespace

class SafeWriteTest : public QObject {
    Q_OBJECT
private slots:
    void fullFileSystemKeepsTheOldFile();
    void failedStepKeepsTheOldFile_data();
    void failedStepKeepsTheOldFile();
    void failedLastSyncIsReported();
    void killedWriteLeavesTheOldOrTheNewFile_data();
    void killedWriteLeavesTheOldOrTheNewFile();
    void onlyTemporariesOfDeadWritesGo_data();
    void onlyTemporariesOfDeadWritesGo();
    void temporaryNamesOfOtherKindsStay();
    void temporaryOfALiveWriteStays();
    void writeOnlyThroughTheFolder();
    void newFileKeepsTheModeOfTheOld();
    void valueOfTwoLinesIsRefused();
};

// A small tmpfs mounted here, filled to the last byte: the write of the
// settings file fails for want of room.
void SafeWriteTest::fullFileSystemKeepsTheOldFile()
{
    QTemporaryDir mountPoint;
    const QString folder = mountPoint.path();
    const TmpfsMount small(folder);
    if (!small.mounted())
        QSKIP("cannot mount a file system here; the injected failures below stand for it");
    const QString path = QDir(folder).filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    QVERIFY(fillFileSystem(folder));

    QVERIFY(!writeEnglish(path));
    QCOMPARE(fileContents(path), OldFile);
    QCOMPARE(folderEntries(folder), (QStringList{"LangSetting.ini", "filler"}));
    QCOMPARE(readProfileValue(path, Section, Key), std::optional<QString>("Italiano"));
}

void SafeWriteTest::failedStepKeepsTheOldFile_data()
{
    QTest::addColumn<ReplaceStep>("step");
    QTest::addColumn<int>("error");
    QTest::newRow("no room for a new file") << ReplaceStep::CreateTemporary << ENOSPC;
    QTest::newRow("disk full while writing") << ReplaceStep::Write << ENOSPC;
    QTest::newRow("disk full when syncing") << ReplaceStep::SyncFile << ENOSPC;
    QTest::newRow("device error when syncing") << ReplaceStep::SyncFile << EIO;
    QTest::newRow("rename refused") << ReplaceStep::Rename << EACCES;
}

void SafeWriteTest::failedStepKeepsTheOldFile()
{
    QFETCH(ReplaceStep, step);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    const ProfileWrite written = writeEnglish(path, [&](ReplaceStep now) {
        return now == step ? std::error_code(error, std::generic_category()) : std::error_code();
    });
    QVERIFY(!written);
    QCOMPARE(written.error.value(), error);
    QCOMPARE(fileContents(path), OldFile);
    QCOMPARE(folderEntries(dir.path()), QStringList{"LangSetting.ini"});
}

// The new file is in place by then, but whether it stays after a power
// failure is not sure: the caller is told.
void SafeWriteTest::failedLastSyncIsReported()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    QVERIFY(!writeEnglish(path, [](ReplaceStep step) {
        return step == ReplaceStep::SyncFolder ? std::make_error_code(std::errc::io_error) : std::error_code();
    }));
    QCOMPARE(fileContents(path), NewFile);
    QCOMPARE(folderEntries(dir.path()), QStringList{"LangSetting.ini"});
}

void SafeWriteTest::killedWriteLeavesTheOldOrTheNewFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("step");
    QTest::addColumn<QByteArray>("left");
    const std::initializer_list<std::pair<const char *, ReplaceStep>> steps{
        {"creating", ReplaceStep::CreateTemporary},
        {"writing", ReplaceStep::Write},
        {"syncing", ReplaceStep::SyncFile},
        {"renaming", ReplaceStep::Rename},
        {"syncing the folder", ReplaceStep::SyncFolder}};
    for (const auto &[name, step] : steps) {
        const QByteArray left = step == ReplaceStep::SyncFolder ? NewFile : OldFile;
        QTest::addRow("killed before %s", name) << "kill" << static_cast<int>(step) << left;
    }
    QTest::newRow("crash between writing and renaming") << "abort" << static_cast<int>(ReplaceStep::Rename) << OldFile;
}

// A real process, killed between two steps of its write.
void SafeWriteTest::killedWriteLeavesTheOldOrTheNewFile()
{
    QFETCH(QString, how);
    QFETCH(int, step);
    QFETCH(QByteArray, left);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    QProcess child;
    child.start(QStringLiteral(SETTINGS_FILE_CHILD), {how, path, QStringLiteral("English"), QString::number(step)});
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    QCOMPARE(fileContents(path), left);
    // Whatever the dead writer left beside it, the next write takes its place.
    QVERIFY(writeProfileValue(path, Section, Key, QStringLiteral("Deutsch")));
    QCOMPARE(readProfileValue(path, Section, Key), std::optional<QString>("Deutsch"));
    QCOMPARE(readProfileValue(path, QStringLiteral("Other"), QStringLiteral("Keep")), std::optional<QString>("me"));
    // Nor does its temporary file stay: kills during set-up would pile them up.
    QCOMPARE(folderEntries(dir.path()), QStringList{"LangSetting.ini"});
}

void SafeWriteTest::onlyTemporariesOfDeadWritesGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::newRow("left by a dead write") << ".LangSetting.ini.1x7kq2.new" << true;
    QTest::newRow("another file's") << ".Other.ini.1x7kq2.new" << false;
    QTest::newRow("not hidden") << "LangSetting.ini.1x7kq2.new" << false;
    QTest::newRow("not a number") << ".LangSetting.ini.my-copy.new" << false;
    QTest::newRow("no number") << ".LangSetting.ini..new" << false;
    QTest::newRow("a backup") << ".LangSetting.ini.1x7kq2.old" << false;
    QTest::newRow("capitals") << ".LangSetting.ini.1X7KQ2.new" << false;
}

// The next write removes what a writer killed half-way left beside the
// file, and nothing else.
void SafeWriteTest::onlyTemporariesOfDeadWritesGo()
{
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    writeFixtureFile(dir.filePath(name), "kept?");
    QVERIFY(writeEnglish(path));
    QCOMPARE(fileContents(path), NewFile);
    QCOMPARE(QFileInfo::exists(dir.filePath(name)), !removed);
}

// A folder or a link of the temporaries' naming is no temporary file.
void SafeWriteTest::temporaryNamesOfOtherKindsStay()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere"));
    writeFixtureFile(elsewhere, "kept");
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral(".LangSetting.ini.abc.new")));
    QVERIFY(QFile::link(elsewhere, dir.filePath(QStringLiteral(".LangSetting.ini.def.new"))));
    QVERIFY(writeEnglish(path));
    QCOMPARE(folderEntries(dir.path()),
             (QStringList{".LangSetting.ini.abc.new", ".LangSetting.ini.def.new", "LangSetting.ini", "elsewhere"}));
    QCOMPARE(fileContents(elsewhere), QByteArray("kept"));
}

// A writer still at work (here stopped before its rename) keeps its
// temporary file through another write, and its own write succeeds.
void SafeWriteTest::temporaryOfALiveWriteStays()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    QProcess child;
    child.start(QStringLiteral(SETTINGS_FILE_CHILD),
                {QStringLiteral("stop"), path, QStringLiteral("English"),
                 QString::number(static_cast<int>(ReplaceStep::Rename))});
    QVERIFY(child.waitForStarted());
    const auto continued = qScopeGuard([&] { ::kill(pid_t(child.processId()), SIGCONT); });
    QTRY_VERIFY(isStopped(child.processId()));

    QVERIFY(writeProfileValue(path, Section, Key, QStringLiteral("Deutsch")));
    QCOMPARE(readProfileValue(path, Section, Key), std::optional<QString>("Deutsch"));
    QCOMPARE(folderEntries(dir.path()).size(), 2);

    QCOMPARE(::kill(pid_t(child.processId()), SIGCONT), 0);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(fileContents(path), NewFile);
    QCOMPARE(folderEntries(dir.path()), QStringList{"LangSetting.ini"});
}

// A file the user may write in a folder the user may not is not truncated
// and rewritten: a reader or a crash in between would find it empty.
void SafeWriteTest::writeOnlyThroughTheFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("program"));
    const QString path = QDir(folder).filePath(QStringLiteral("LangSetting.ini"));
    QVERIFY(QDir().mkdir(folder));
    writeFixtureFile(path, OldFile);
    QStringList command{QStringLiteral(SETTINGS_FILE_CHILD), QStringLiteral("write"), path, QStringLiteral("English")};
    // Permissions do not stop the superuser: an ordinary user writes.
    if (geteuid() == 0) {
        QVERIFY(QFile::setPermissions(
            dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
        QCOMPARE(QProcess::execute(QStringLiteral("chown"), {"-R", "nobody", folder}), 0);
        command =
            QStringList{QStringLiteral("runuser"), QStringLiteral("-u"), QStringLiteral("nobody"), QStringLiteral("--")}
            + command;
    }
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    const auto writableAgain =
        qScopeGuard([&] { QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });

    QCOMPARE(QProcess::execute(command.takeFirst(), command), 1);
    QCOMPARE(fileContents(path), OldFile);
}

// A class-wide file made readable for every user stays so when an
// administrator with a strict umask writes it.
void SafeWriteTest::newFileKeepsTheModeOfTheOld()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0644) == 0);
    const mode_t umaskBefore = ::umask(077);
    const auto restore = qScopeGuard([&] { ::umask(umaskBefore); });
    QVERIFY(writeEnglish(path));
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    QCOMPARE(info.st_mode & 07777, mode_t(0644));
    QCOMPARE(fileContents(path), NewFile);
}

void SafeWriteTest::valueOfTwoLinesIsRefused()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("LangSetting.ini"));
    writeFixtureFile(path, OldFile);
    QVERIFY(!writeProfileValue(path, Section, Key, QStringLiteral("Eng\nlish")));
    QVERIFY(!writeProfileValue(path, Section, Key, QStringLiteral("Eng\rlish")));
    QCOMPARE(fileContents(path), OldFile);
}

QTEST_GUILESS_MAIN(SafeWriteTest)
#include "SafeWriteTest.moc"
