// Where the language choice is read from and written to: the user's own
// file, the class-wide default, the program folder's file; an installed
// program never writes into its folder, whoever runs it.
#include "LanguageFixture.h"
#include "tests/support/FixtureFiles.h"
#include "tests/support/FolderLock.h"
#include "tests/support/TmpfsMount.h"

#include "edition2/language/LanguageSettingStore.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace zorbatel::language;
using namespace zorbatel::testing;

namespace {

// Marks that load gave no value, so an empty CurrentLanguage= (read as "") and no setting at all
// stay apart in the comparisons.
const QString NoSetting = QStringLiteral("<nothing read>");

// One machine in a folder: the program installed under its own "/usr", a
// copy built by hand, a user's home and the class folder under its "/etc".
struct Machine {
    // Every folder lives under this temporary folder and goes with it.
    QTemporaryDir root;
    QString path(const QString &relative) const { return root.filePath(relative); }
    // installed() lies under system() and handBuilt() does not; the tests rely on this to tell an
    // installed program from a hand-built copy.
    QString system() const { return path(QStringLiteral("usr")); }
    QString installed() const { return path(QStringLiteral("usr/lib/zorbatel")); }
    QString handBuilt() const { return path(QStringLiteral("build")); }
    // Each user name gets its own folder, so a second user's choice sits in a separate file.
    QString userFolder(const QString &user = QStringLiteral("pupil")) const
    {
        return path(QStringLiteral("home/%1/.config/zorbatel2").arg(user));
    }
    QString classFolder() const { return path(QStringLiteral("etc/zorbatel")); }

    // Only the default user's folder is made; another user's folder must be made by the test.
    Machine()
    {
        for (const QString &folder : {installed(), handBuilt(), userFolder(), classFolder()})
            QDir().mkpath(folder);
    }

    // The program folder is not part of the store; each load and save call is given it.
    LanguageSettingStore store(const QString &user = QStringLiteral("pupil")) const
    {
        return LanguageSettingStore(userFolder(user), classFolder(), system());
    }
};

QString settingsIn(const QString &folder) { return QDir(folder).filePath(QStringLiteral("LangSetting.ini")); }

// What a settings file holds: "missing", "empty" (CurrentLanguage=), "no
// key", "unreadable" (no read permission), "pipe", or the language it names.
void place(const QString &folder, const QString &state)
{
    const QString file = settingsIn(folder);
    // Nothing is written, so the store finds no file.
    if (state == u"missing")
        return;
    if (state == u"pipe") {
        // Places a named pipe at the settings path: the name exists but is not a regular file. The
        // rows expect the store to pass over it as it does an unreadable file.
        QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0644) == 0);
        return;
    }
    // An unreadable file still names a language, "Unread", so a read that got through would show
    // up as that name in the result.
    const QByteArray bytes = state == u"empty" ? settingFile("")
        : state == u"no key"                   ? QByteArray("[Language]\r\n")
                                               : settingFile(state == u"unreadable" ? "Unread" : state.toUtf8());
    writeFixtureFile(file, bytes);
    // Removes every permission bit. The superuser can still read the file, which is why
    // readingOrder skips these rows as root.
    if (state == u"unreadable")
        QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
}

QString loaded(const LanguageSettingStore &store, const QString &programFolder)
{
    return store.load(programFolder).value_or(NoSetting);
}

}  // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void readingOrder_data();
    void readingOrder();
    void handBuiltCopyReadsItsOwnFileFirst_data();
    void handBuiltCopyReadsItsOwnFileFirst();
    void installedProgramWritesOnlyTheUsersFile();
    void unwritableProgramFolderCountsAsInstalled();
    void fullHomeKeepsTheUsersFile();
    void fullProgramFolderFallsBackToTheUser();
    void anotherUsersChoiceNeverReachesARunningProgram();
    void classDefaultIsReadableByEveryone();
    void classDefaultReportsWhyItFailed();
};

void SettingsStoreTest::readingOrder_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("classWide");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // Installed order: the user's file, then the class default, then the program folder's file.
    QTest::newRow("the user's choice first") << "English"
                                             << "Deutsch"
                                             << "Italiano"
                                             << "English";
    // A user file that gives no language, whether missing, empty, without the key, unreadable or a
    // pipe, passes the choice to the class default.
    QTest::newRow("user: missing") << "missing"
                                   << "Deutsch"
                                   << "Italiano"
                                   << "Deutsch";
    QTest::newRow("user: empty") << "empty"
                                 << "Deutsch"
                                 << "Italiano"
                                 << "Deutsch";
    QTest::newRow("user: no key") << "no key"
                                  << "Deutsch"
                                  << "Italiano"
                                  << "Deutsch";
    QTest::newRow("user: unreadable") << "unreadable"
                                      << "Deutsch"
                                      << "Italiano"
                                      << "Deutsch";
    QTest::newRow("user: a pipe") << "pipe"
                                  << "Deutsch"
                                  << "Italiano"
                                  << "Deutsch";
    // Likewise, a class default without a language leaves the choice to the program folder's file.
    QTest::newRow("class: missing") << "missing"
                                    << "missing"
                                    << "Italiano"
                                    << "Italiano";
    QTest::newRow("class: empty") << "empty"
                                  << "empty"
                                  << "Italiano"
                                  << "Italiano";
    QTest::newRow("class: unreadable") << "missing"
                                       << "unreadable"
                                       << "Italiano"
                                       << "Italiano";
    QTest::newRow("class: a pipe") << "missing"
                                   << "pipe"
                                   << "Italiano"
                                   << "Italiano";
    QTest::newRow("class unreadable under the user's choice") << "English"
                                                              << "unreadable"
                                                              << "Italiano"
                                                              << "English";
    // With nothing readable anywhere, load gives no value at all.
    QTest::newRow("program: missing") << "missing"
                                      << "missing"
                                      << "missing" << NoSetting;
    // An empty value in the last file is returned as "", whereas an empty user or class file is
    // passed over; "every file empty" shows the same.
    QTest::newRow("program: empty") << "missing"
                                    << "missing"
                                    << "empty"
                                    << "";
    QTest::newRow("program: unreadable") << "missing"
                                         << "missing"
                                         << "unreadable" << NoSetting;
    QTest::newRow("program: a pipe") << "missing"
                                     << "missing"
                                     << "pipe" << NoSetting;
    QTest::newRow("program unreadable under the class default") << "missing"
                                                                << "Deutsch"
                                                                << "unreadable"
                                                                << "Deutsch";
    QTest::newRow("every file empty") << "empty"
                                      << "empty"
                                      << "empty"
                                      << "";
    QTest::newRow("every file unreadable") << "unreadable"
                                           << "unreadable"
                                           << "unreadable" << NoSetting;
    QTest::newRow("only the user's file readable") << "English"
                                                   << "unreadable"
                                                   << "unreadable"
                                                   << "English";
}

// An installed program: user, class, program folder.
void SettingsStoreTest::readingOrder()
{
    QFETCH(QString, user);
    QFETCH(QString, classWide);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    // As root, removed permissions do not stop a read, so rows with an unreadable file cannot be
    // set up; pipe rows still run.
    if (::geteuid() == 0 && QStringList{user, classWide, program}.contains(u"unreadable"))
        QSKIP("the superuser reads every file; the pipes stand for unreadable files");
    const Machine machine;
    place(machine.userFolder(), user);
    place(machine.classFolder(), classWide);
    place(machine.installed(), program);
    QCOMPARE(loaded(machine.store(), machine.installed()), expected);
}

void SettingsStoreTest::handBuiltCopyReadsItsOwnFileFirst_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("expected");
    // Hand-built order: the user's file, then the file beside the program, then the class default,
    // which every row sets to Deutsch.
    QTest::newRow("the file beside the program before the class default") << "missing"
                                                                          << "Italiano"
                                                                          << "Italiano";
    QTest::newRow("the user's file, where a write beside failed") << "English"
                                                                  << "Italiano"
                                                                  << "English";
    // An empty value beside a hand-built copy is passed over, whereas the empty file of an
    // installed program is returned as "".
    QTest::newRow("no choice beside the program: the class default") << "missing"
                                                                     << "empty"
                                                                     << "Deutsch";
    QTest::newRow("no file beside the program: the class default") << "missing"
                                                                   << "missing"
                                                                   << "Deutsch";
    QTest::newRow("a pipe beside the program: the class default") << "missing"
                                                                  << "pipe"
                                                                  << "Deutsch";
}

// A copy built by hand keeps its choice beside itself: that file is its
// user's own and comes before the class default.
void SettingsStoreTest::handBuiltCopyReadsItsOwnFileFirst()
{
    QFETCH(QString, user);
    QFETCH(QString, program);
    QFETCH(QString, expected);
    const Machine machine;
    place(machine.userFolder(), user);
    place(machine.classFolder(), QStringLiteral("Deutsch"));
    place(machine.handBuilt(), program);
    QCOMPARE(loaded(machine.store(), machine.handBuilt()), expected);
}

// Whoever runs it, the superuser included: the program folder lies under
// the system folder.
void SettingsStoreTest::installedProgramWritesOnlyTheUsersFile()
{
    const Machine machine;
    // The shipped file has a comment and CRLF ends, so any rewrite, even of the same language,
    // would change its bytes.
    const QByteArray shipped = "; shipped\r\n[Language]\r\nCurrentLanguage=Italiano\r\n";
    writeFixtureFile(settingsIn(machine.installed()), shipped);
    place(machine.classFolder(), QStringLiteral("Deutsch"));
    const QByteArray classWide = fileContents(settingsIn(machine.classFolder()));

    // Saving for an installed program succeeds by writing the user's file.
    QVERIFY(machine.store().save(machine.installed(), QStringLiteral("English")));

    QCOMPARE(fileContents(settingsIn(machine.installed())), shipped);
    // No temporary or backup file is left beside the shipped one.
    QCOMPARE(folderEntries(machine.installed()), QStringList{"LangSetting.ini"});
    QCOMPARE(fileContents(settingsIn(machine.classFolder())), classWide);
    // The user's file is written fresh, with LF line ends.
    QCOMPARE(fileContents(settingsIn(machine.userFolder())), QByteArray("[Language]\nCurrentLanguage=English\n"));
    QCOMPARE(loaded(machine.store(), machine.installed()), "English");
}

// Elsewhere than under the system folder, a folder the user may not write.
void SettingsStoreTest::unwritableProgramFolderCountsAsInstalled()
{
    const Machine machine;
    // This folder is outside system(), so only the missing write permission can make it count as
    // installed.
    const QString opt = machine.path(QStringLiteral("opt/zorbatel"));
    QVERIFY(QDir().mkpath(opt));
    place(opt, QStringLiteral("Italiano"));
    const FolderLock lock(opt);
    // When the lock cannot take write permission away, as for the superuser, the test cannot be
    // set up.
    if (!lock.locked())
        QSKIP("cannot make a folder that the superuser may not write into here");

    QVERIFY(machine.store().save(opt, QStringLiteral("English")));
    // The file in the locked folder keeps its Italiano, and the choice is read back from the
    // user's file.
    QCOMPARE(fileContents(settingsIn(opt)), settingFile("Italiano"));
    QCOMPARE(loaded(machine.store(), opt), "English");
}

void SettingsStoreTest::fullHomeKeepsTheUsersFile()
{
    const Machine machine;
    // A separate file system is mounted over the user's folder, so that filling it touches only
    // this folder.
    const TmpfsMount home(machine.userFolder());
    if (!home.mounted())
        QSKIP("cannot mount a file system here");
    const QByteArray before = "; mine\r\n[Language]\r\nCurrentLanguage=Deutsch\r\n";
    writeFixtureFile(settingsIn(machine.userFolder()), before);
    // fillFileSystem leaves a file named filler beside the settings file.
    QVERIFY(fillFileSystem(machine.userFolder()));

    // With no room the save fails, the old file keeps its bytes, and no partial file is left
    // beside it.
    QVERIFY(!machine.store().save(machine.installed(), QStringLiteral("English")));
    QCOMPARE(fileContents(settingsIn(machine.userFolder())), before);
    QCOMPARE(folderEntries(machine.userFolder()), (QStringList{"LangSetting.ini", "filler"}));
}

// A copy built by hand on a full disk: the choice goes to the user's own
// file, and the file beside the program stays as it was.
void SettingsStoreTest::fullProgramFolderFallsBackToTheUser()
{
    const Machine machine;
    // Here the hand-built copy's folder is the full one; the user's folder still has room.
    const TmpfsMount disk(machine.handBuilt());
    if (!disk.mounted())
        QSKIP("cannot mount a file system here");
    place(machine.handBuilt(), QStringLiteral("Italiano"));
    QVERIFY(fillFileSystem(machine.handBuilt()));

    // The save still succeeds: the write beside the program fails, and the choice goes to the
    // user's file, which is read before the file beside.
    QVERIFY(machine.store().save(machine.handBuilt(), QStringLiteral("English")));
    QCOMPARE(fileContents(settingsIn(machine.handBuilt())), settingFile("Italiano"));
    QCOMPARE(loaded(machine.store(), machine.handBuilt()), "English");
}

// The superuser's choice in the language menu of an installed program is
// the superuser's own: a pupil's program reads the setting again when its
// menu opens and keeps its language.
void SettingsStoreTest::anotherUsersChoiceNeverReachesARunningProgram()
{
    const Machine machine;
    place(machine.installed(), QStringLiteral("Italiano"));
    place(machine.classFolder(), QStringLiteral("Deutsch"));
    // Machine makes only the pupil's folder, so root's folder is made here.
    QVERIFY(QDir().mkpath(machine.userFolder(QStringLiteral("root"))));
    const LanguageSettingStore pupil = machine.store();
    // The pupil sees the class default Deutsch over the installed Italiano.
    QCOMPARE(loaded(pupil, machine.installed()), "Deutsch");

    // root's save goes to root's own user file and leaves the class default alone, so the pupil's
    // next load still gives Deutsch.
    QVERIFY(machine.store(QStringLiteral("root")).save(machine.installed(), QStringLiteral("English")));
    QCOMPARE(loaded(pupil, machine.installed()), "Deutsch");
    QCOMPARE(loaded(machine.store(QStringLiteral("root")), machine.installed()), "English");
}

// Written by an administrator whose umask lets nobody else read.
void SettingsStoreTest::classDefaultIsReadableByEveryone()
{
    const Machine machine;
    // Removed so that saveClassDefault must create the folder itself.
    QVERIFY(QDir(machine.classFolder()).removeRecursively());
    // A umask of 077 would leave a new folder at 0700 and a new file at 0600; the expected 0755
    // and 0644 show that the store sets the modes regardless.
    const mode_t umaskBefore = ::umask(077);
    // The guard puts the umask back if a failing check returns early; the explicit call restores
    // it at once for the rest of the test.
    const auto restore = qScopeGuard([&] { ::umask(umaskBefore); });
    // saveClassDefault returns an error_code that is empty on success, hence the negation.
    QVERIFY(!machine.store().saveClassDefault(QStringLiteral("English")));
    ::umask(umaskBefore);

    // Qt's permission flags use one hex digit per class of user, so 0x0777 keeps the user, group
    // and other digits, and 0x0755 means rwx for the user and r-x for group and other.
    QCOMPARE(QFileInfo(machine.classFolder()).permissions() & 0x0777, QFileDevice::Permissions(0x0755));
    QCOMPARE(QFileInfo(settingsIn(machine.classFolder())).permissions() & 0x0777, QFileDevice::Permissions(0x0644));
    place(machine.installed(), QStringLiteral("Italiano"));
    // The class default is read before the program folder's Italiano.
    QCOMPARE(loaded(machine.store(), machine.installed()), "English");
}

void SettingsStoreTest::classDefaultReportsWhyItFailed()
{
    const Machine machine;
    QVERIFY(QDir(machine.classFolder()).removeRecursively());
    // Locking etc keeps the class folder from being created.
    const FolderLock lock(machine.path(QStringLiteral("etc")));
    if (!lock.locked())
        QSKIP("cannot make a folder that the superuser may not write into here");
    const std::error_code error = machine.store().saveClassDefault(QStringLiteral("English"));
    QVERIFY(error == std::errc::permission_denied || error == std::errc::operation_not_permitted);
    // A failed save leaves no class folder behind.
    QVERIFY(!QFileInfo::exists(machine.classFolder()));
}

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "SettingsStoreTest.moc"
