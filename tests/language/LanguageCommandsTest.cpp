// The commands for whoever sets up a machine: --list-languages and
// --set-class-language, with their messages and exit statuses.
#include "tests/support/FixtureFiles.h"
#include "tests/support/FolderLock.h"
#include "tests/support/TmpfsMount.h"

#include "edition2/language/LanguageCommands.h"
#include "shell/CommandLine.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <sys/stat.h>

using namespace zorbatel;
using namespace zorbatel::language;
using namespace zorbatel::testing;

namespace {

// A program folder with two translation files, and an "/etc" of its own.
struct Setup {
    // The program folder and the private "etc" both live under root, so all of it goes when a
    // Setup is destroyed.
    QTemporaryDir root;
    QString program() const { return root.filePath(QStringLiteral("program")); }
    QString etc() const { return root.filePath(QStringLiteral("etc")); }
    QString classFolder() const { return root.filePath(QStringLiteral("etc/zorbatel")); }
    QString classFile() const { return QDir(classFolder()).filePath(QStringLiteral("LangSetting.ini")); }
    // An empty pupil folder leaves only the class-wide setting in play.
    LanguageSettingStore store() const { return LanguageSettingStore(QString(), classFolder()); }

    Setup()
    {
        QDir().mkpath(program());
        QDir().mkpath(classFolder());
        writeFixtureFile(QDir(program()).filePath(QStringLiteral("English.lng")), "[Strings]\r\n0001=\"Quit?\"\r\n");
        writeFixtureFile(QDir(program()).filePath(QStringLiteral("Deutsch.lng")), "[Strings]\r\n0001=\"Ende?\"\r\n");
        // The class file starts at Italiano, which every failure must leave untouched.
        writeFixtureFile(classFile(), settingFile("Italiano"));
    }
};

}  // namespace

class LanguageCommandsTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheLanguages();
    void listsNoLanguageAsAFailure();
    void setsTheClassLanguage();
    void clearsTheClassLanguage();
    void classLanguageFailures_data();
    void classLanguageFailures();
};

void LanguageCommandsTest::listsTheLanguages()
{
    const Setup setup;
    const CommandAnswer answer = listLanguages({setup.program()});
    QCOMPARE(answer.status, int(ExitDone));
    // Names are file names without ".lng", one per line; Deutsch comes first although English was
    // written first.
    QCOMPARE(answer.output, "Deutsch\nEnglish\n");
    QCOMPARE(answer.message, QString());
}

void LanguageCommandsTest::listsNoLanguageAsAFailure()
{
    const QTemporaryDir empty;
    const CommandAnswer answer = listLanguages({empty.path()});
    // A folder with no translation files is a failure, and the message names the folder searched.
    QCOMPARE(answer.status, int(ExitNoSuchLanguage));
    QCOMPARE(answer.output, QString());
    QVERIFY(answer.message.contains(empty.path()));
}

void LanguageCommandsTest::setsTheClassLanguage()
{
    const Setup setup;
    const CommandAnswer answer = setClassLanguage(QStringLiteral("English"), {setup.program()}, setup.store());
    QCOMPARE(answer.status, int(ExitDone));
    // The class file ends up byte for byte a setting for English.
    QCOMPARE(fileContents(setup.classFile()), settingFile("English"));
    QVERIFY(answer.output.contains(u"English"));
    QCOMPARE(answer.message, QString());
}

// The pupils who have not chosen start in the desktop's language again;
// the rest of the class-wide file stays.
void LanguageCommandsTest::clearsTheClassLanguage()
{
    const Setup setup;
    // The extra [Record] section must survive the clearing.
    writeFixtureFile(setup.classFile(), settingFile("English") + "[Record]\r\nEnabled=on\r\n");
    CommandLine line;
    line.clearClassLanguage = true;
    QCOMPARE(runLanguageCommands(line, setup.program(), setup.store(), {}), int(ExitDone));
    QCOMPARE(fileContents(setup.classFile()), settingFile("") + "[Record]\r\nEnabled=on\r\n");
    // After clearing, load yields an empty string rather than no value.
    QCOMPARE(setup.store().load(setup.program()), std::optional<QString>(QString()));
    // Clearing a setting that is already clear still succeeds, and its output names the class
    // file.
    const CommandAnswer answer = clearClassLanguage(setup.store());
    QCOMPARE(answer.status, int(ExitDone));
    QVERIFY(answer.output.contains(setup.classFile()));
}

void LanguageCommandsTest::classLanguageFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fault");  // of the class folder
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("told");  // in the message
    QTest::newRow("no such language") << "Klingon"
                                      << "" << int(ExitNoSuchLanguage) << "Klingon.lng";
    QTest::newRow("no name") << ""
                             << "" << int(ExitNoSuchLanguage) << "--list-languages";
    QTest::newRow("a name that leads out of the folder") << "../program/English"
                                                         << "" << int(ExitNoSuchLanguage) << "--list-languages";
    // The line break comes back as '?' inside quotes.
    QTest::newRow("a name with a line break") << "Eng\nlish"
                                              << "" << int(ExitNoSuchLanguage) << "'Eng?lish'";
    // The escape and bell characters each become '?', so the message cannot act on the terminal.
    QTest::newRow("a name with a terminal's escape sequence") << "\x1b]2;owned\x07\x1b[2J"
                                                              << "" << int(ExitNoSuchLanguage) << "?]2;owned??[2J";
    // Pipe.lng is a FIFO made for every row; it does not count as a translation file.
    QTest::newRow("a pipe for a translation file") << "Pipe"
                                                   << "" << int(ExitNoSuchLanguage) << "Pipe.lng";
    QTest::newRow("no permission") << "English"
                                   << "locked" << int(ExitNoPermission) << "sudo";
    QTest::newRow("read-only file system") << "English"
                                           << "read-only" << int(ExitReadOnly) << "read-only";
    QTest::newRow("disk full") << "English"
                               << "full" << int(ExitWriteFailed) << "No space left on device";
}

// Every failure leaves the class-wide setting as it was.
void LanguageCommandsTest::classLanguageFailures()
{
    QFETCH(QString, name);
    QFETCH(QString, fault);
    QFETCH(int, status);
    QFETCH(QString, told);
    const Setup setup;
    // A FIFO with no writer would block whoever opens it for reading, so reading it as a
    // translation would hang.
    QVERIFY(::mkfifo(QFile::encodeName(QDir(setup.program()).filePath(QStringLiteral("Pipe.lng"))).constData(), 0644)
            == 0);
    std::optional<TmpfsMount> mount;
    if (fault == u"read-only" || fault == u"full") {
        // A 64k tmpfs over the class folder hides the file Setup wrote there, so it is written
        // again below.
        mount.emplace(setup.classFolder(), QStringLiteral("size=64k"));
        if (!mount->mounted())
            QSKIP("cannot mount a file system here");
        writeFixtureFile(setup.classFile(), settingFile("Italiano"));
        if (fault == u"full")
            QVERIFY(fillFileSystem(setup.classFolder()));
        else
            QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", setup.classFolder()}), 0);
    }
    std::optional<FolderLock> lock;
    if (fault == u"locked") {
        // The case is skipped when even the superuser cannot be kept from writing into the folder.
        lock.emplace(setup.classFolder());
        if (!lock->locked())
            QSKIP("cannot make a folder that the superuser may not write into here");
    }

    const CommandAnswer answer = setClassLanguage(name, {setup.program()}, setup.store());
    QCOMPARE(answer.status, status);
    QVERIFY2(answer.message.contains(told), qPrintable(answer.message));
    // Every message starts with "zorbatel2: " and ends in a newline.
    QVERIFY(answer.message.startsWith(u"zorbatel2: ") && answer.message.endsWith(u'\n'));
    const QString line = answer.message.chopped(1);
    // Apart from that final newline, no control character may remain in the message.
    QVERIFY2(std::none_of(line.begin(), line.end(), [](QChar c) { return c.category() == QChar::Other_Control; }),
             qPrintable(line));
    QCOMPARE(answer.output, QString());
    // The class-wide setting must still be exactly what Setup wrote.
    QCOMPARE(fileContents(setup.classFile()), settingFile("Italiano"));
}

QTEST_GUILESS_MAIN(LanguageCommandsTest)
#include "LanguageCommandsTest.moc"
