// Recording is on only when the teacher asks for it: for the class, or for
// one child by name. Off, nothing is written.
#include "tests/support/FixtureFiles.h"
#include "tests/support/FolderLock.h"
#include "tests/support/TmpfsMount.h"

#include "edition1/Edition1.h"
#include "edition2/Edition2.h"
#include "shell/CommandLine.h"
#include "shell/SetUpCommands.h"

#include "shell/record/LessonRecord.h"
#include "shell/record/RecordChoice.h"
#include "shell/record/RecordLine.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

using namespace zorbatel;
using namespace zorbatel::record;
using namespace zorbatel::testing;

// Each slot is a Qt Test case; a _data slot feeds rows to the slot of the same name without the
// suffix, so the column names and types there must match the QFETCH lines in that slot.
class RecordChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void classSetting_data();
    void classSetting();
    void childNameTurnsItOn_data();
    void childNameTurnsItOn();
    void lessonOffWritesNothing();
    void lessonOnWritesEachVisit();
    void superuserRecordsNothingInAnotherUsersHome();
    void commandTurnsTheClassSwitch_data();
    void commandTurnsTheClassSwitch();
    void commandFailuresChangeNothing_data();
    void commandFailuresChangeNothing();
};

// The rows show how the class switch is read. The section and key match in any case, with CRLF or
// LF endings, and a quoted value is accepted. The values on, yes, true and 1 mean on; off, an
// empty value, any other word, a missing key, or the key under another section all mean off.
void RecordChoiceTest::classSetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("on");
    // Some rows begin with this block so that the Record section is also found when it comes after
    // another section, not only when it comes first.
    const QByteArray language = "[Language]\r\nCurrentLanguage=English\r\n";
    QTest::newRow("on") << language + "[Record]\r\nEnabled=on\r\n" << true;
    QTest::newRow("ON, section in other case") << language + "[record]\r\nenabled=ON\r\n" << true;
    QTest::newRow("yes") << QByteArray("[Record]\nEnabled=yes\n") << true;
    QTest::newRow("true, quoted") << QByteArray("[Record]\nEnabled=\"true\"\n") << true;
    QTest::newRow("1") << QByteArray("[Record]\nEnabled=1\n") << true;
    QTest::newRow("off") << language + "[Record]\r\nEnabled=off\r\n" << false;
    QTest::newRow("empty") << QByteArray("[Record]\nEnabled=\n") << false;
    QTest::newRow("something else") << QByteArray("[Record]\nEnabled=sometimes\n") << false;
    QTest::newRow("no such line") << language << false;
    // Enabled set to on under Language must not count: only the key inside the Record section
    // turns recording on.
    QTest::newRow("key in another section") << QByteArray("[Language]\nEnabled=on\n") << false;
}

// The same answer is checked through classRecordOn and through recordChoice with no name given.
// Without a name the choice carries an empty child, whether the class switch is on or off.
void RecordChoiceTest::classSetting()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, on);
    QTemporaryDir classFolder;
    // classRecordOn and recordChoice are given only the folder, so the switch is read from
    // LangSetting.ini inside it.
    writeFixtureFile(classFolder.filePath("LangSetting.ini"), file);
    QCOMPARE(classRecordOn(classFolder.path()), on);
    QCOMPARE(recordChoice(std::nullopt, classFolder.path()).on, on);
    QVERIFY(recordChoice(std::nullopt, classFolder.path()).child.isEmpty());
}

void RecordChoiceTest::childNameTurnsItOn_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("child");
    QTest::newRow("a name") << "Anna"
                            << "Anna";
    // The escape and newline characters are dropped, and the printable rest of the escape
    // sequence, the bracket and digits, stays in the name.
    QTest::newRow("control characters") << "An\x1b[31mna\n"
                                        << "An[31mna";
    // An empty name still counts as a name given, so the choice is on with an empty child; this
    // differs from std::nullopt in classSetting, which left the choice off.
    QTest::newRow("empty") << ""
                           << "";
}

// A name given turns recording on even where the class has it off or has no
// settings file at all.
void RecordChoiceTest::childNameTurnsItOn()
{
    QFETCH(QString, given);
    QFETCH(QString, child);
    QTemporaryDir classFolder;
    // The fresh folder has no LangSetting.ini, so this first confirms that the class switch reads
    // off before the name is tried.
    QVERIFY(!classRecordOn(classFolder.path()));
    const RecordChoice choice = recordChoice(given, classFolder.path());
    QVERIFY(choice.on);
    QCOMPARE(choice.child, child);
}

void RecordChoiceTest::lessonOffWritesNothing()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("zorbatel/record.csv");
    {
        LessonRecord lesson(QStringLiteral("zorbatel"), RecordChoice{}, file);
        // A default RecordChoice is off, so every event below must be ignored and not even the
        // zorbatel folder may be created.
        QVERIFY(!lesson.isOn());
        lesson.exerciseOpened(1, QStringLiteral("Italiano"), {});
        lesson.answered(true, AnswerWay::Tap, {1, 0});
        lesson.countsReset();
        lesson.movedOn();
        lesson.exerciseClosed();
        lesson.exerciseOpened(2, QStringLiteral("Italiano"), {});
    }
    QVERIFY(QDir(dir.path()).isEmpty());
}

void RecordChoiceTest::lessonOnWritesEachVisit()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("zorbatel/record.csv");
    {
        LessonRecord lesson(QStringLiteral("zorbatel"), RecordChoice{true, QStringLiteral("Bruno")}, file);
        QVERIFY(lesson.isOn());
        lesson.exerciseOpened(6, QStringLiteral("Italiano"), {});
        // Exercise 6 gets one wrong, a reset, one right, a move on and a close. Its line must
        // still show right 1, wrong 1 and resets 1, so the reset does not wipe the totals that are
        // recorded.
        lesson.answered(false, AnswerWay::Drag, {0, 1});
        lesson.countsReset();
        lesson.answered(true, AnswerWay::Tap, {1, 0});
        lesson.movedOn();
        lesson.exerciseClosed();
        lesson.exerciseOpened(7, QStringLiteral("Italiano"), {});
    }
    // Splitting at newlines gives four pieces: the header, the visit to exercise 6, the visit to
    // exercise 7 that is still open when the lesson is destroyed, and the empty piece after the
    // final newline.
    const QList<QByteArray> lines = fileContents(file).split('\n');
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines[0], RecordHeader);
    const auto first = parseVisitLine(lines[1]);
    const auto second = parseVisitLine(lines[2]);
    QVERIFY(first && second);
    QCOMPARE(first->program, "zorbatel");
    QCOMPARE(first->child, "Bruno");
    QCOMPARE(first->exercise, 6);
    QCOMPARE(first->right, 1);
    QCOMPARE(first->wrong, 1);
    QCOMPARE(first->resets, 1);
    QVERIFY(first->movedOn);
    QVERIFY(first->finished);
    // Each visit gets its own 16-character identifier, which tells apart two visits made in one
    // lesson.
    QCOMPARE(first->visitId.size(), 16);
    QCOMPARE(second->exercise, 7);
    QVERIFY(second->visitId != first->visitId);
}

// `sudo` keeping a pupil's HOME: no folder of the superuser's in it.
void RecordChoiceTest::superuserRecordsNothingInAnotherUsersHome()
{
    // Only the superuser can hand the folder to another owner and so set up the sudo case; any
    // other user skips this test.
    if (::geteuid() != 0)
        QSKIP("needs the superuser");
    QTemporaryDir home;
    QVERIFY(::chown(QFile::encodeName(home.path()).constData(), 65534, 65534) == 0);  // nobody's
    {
        LessonRecord lesson(QStringLiteral("zorbatel2"), RecordChoice{true, QStringLiteral("Anna")},
                            home.filePath(".local/share/zorbatel/record.csv"));
        // The home belongs to someone else, so the lesson refuses to record even though the choice
        // is on and names a child.
        QVERIFY(!lesson.isOn());
        lesson.exerciseOpened(1, QStringLiteral("Italiano"), {});
        lesson.answered(true, AnswerWay::Tap, {1, 0});
        lesson.exerciseClosed();
    }
    // Nothing may appear in that home, not even .local, since anything the superuser creates there
    // would be owned by the superuser.
    QVERIFY(QDir(home.path()).isEmpty());
}

// `--set-class-record on|off` of either program writes the switch both
// read, and leaves the class language beside it.
void RecordChoiceTest::commandTurnsTheClassSwitch_data()
{
    // The edition number picks which program's Edition object parses the command and runs it.
    QTest::addColumn<int>("edition");
    QTest::newRow("zorbatel") << 1;
    QTest::newRow("zorbatel2") << 2;
}

void RecordChoiceTest::commandTurnsTheClassSwitch()
{
    QFETCH(int, edition);
    const edition1::Edition1 one;
    const edition2::Edition2 two;
    // The cast gives both arms of the conditional the one type Edition, so program can refer to
    // either object.
    const Edition &program = edition == 1 ? static_cast<const Edition &>(one) : two;
    QTemporaryDir etc;
    const QString classFolder = etc.filePath("zorbatel");  // made by the command
    // Each run parses the arguments as the chosen program would, then runs them with etc as the
    // settings root and classFolder as the target.
    const auto run = [&](const QString &state) {
        return runSetUpCommands(parseCommandLine({"--set-class-record", state}, program), program, etc.path(),
                                classFolder);
    };
    QCOMPARE(run("on"), int(ExitDone));
    QVERIFY(classRecordOn(classFolder));
    // The folder the command creates must be readable by other users so that they can read the
    // switch.
    QCOMPARE(QFileInfo(classFolder).permissions() & QFile::ReadOther, QFile::ReadOther);
    const QString file = QDir(classFolder).filePath("LangSetting.ini");
    // After the on run the file is just the Record section. A Language section is added after it
    // so the off run can be shown to change only the Enabled value and keep the lines that follow.
    writeFixtureFile(file, fileContents(file) + "[Language]\nCurrentLanguage=English\n");
    QCOMPARE(run("off"), int(ExitDone));
    QVERIFY(!classRecordOn(classFolder));
    QCOMPARE(fileContents(file), QByteArray("[Record]\nEnabled=off\n[Language]\nCurrentLanguage=English\n"));
}

// Each row gives a way to make the write fail, the exit status setClassRecord must return, and a
// phrase its message must contain.
void RecordChoiceTest::commandFailuresChangeNothing_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("told");
    QTest::newRow("no permission") << "locked" << int(ExitNoPermission) << "sudo";
    QTest::newRow("read-only file system") << "read-only" << int(ExitReadOnly) << "read-only";
    QTest::newRow("disk full") << "full" << int(ExitWriteFailed) << "No space left on device";
}

void RecordChoiceTest::commandFailuresChangeNothing()
{
    QFETCH(QString, fault);
    QFETCH(int, status);
    QFETCH(QString, told);
    QTemporaryDir classFolder;
    const QString file = classFolder.filePath("LangSetting.ini");
    const QByteArray before = "[Record]\nEnabled=off\n";
    std::optional<TmpfsMount> mount;
    // The read-only and full cases need their own small tmpfs over the class folder. The locked
    // case uses the temporary folder as it is.
    if (fault != u"locked") {
        mount.emplace(classFolder.path(), QStringLiteral("size=64k"));
        if (!mount->mounted())
            QSKIP("cannot mount a file system here");
    }
    // The starting file is written after mounting, so it lives on the tmpfs, and before the fault
    // is set up, so the fault cannot stop it from being written.
    writeFixtureFile(file, before);
    std::optional<FolderLock> lock;
    if (fault == u"locked") {
        lock.emplace(classFolder.path());
        if (!lock->locked())
            QSKIP("cannot make a folder that the superuser may not write into here");
    } else if (fault == u"full") {
        QVERIFY(fillFileSystem(classFolder.path()));
    } else {
        // Remounting read-only needs a mount of its own, which the first branch made for every
        // fault other than locked.
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", classFolder.path()}), 0);
    }
    // Turning recording on must fail here and leave the file as the Enabled=off bytes written
    // above.
    const CommandAnswer answer = setClassRecord(true, QStringLiteral("zorbatel"), classFolder.path());
    QCOMPARE(answer.status, status);
    // The message must begin with the given program name and a colon. Nothing meant for standard
    // output may be produced on failure.
    QVERIFY2(answer.message.startsWith(u"zorbatel: ") && answer.message.contains(told), qPrintable(answer.message));
    QCOMPARE(answer.output, QString());
    QCOMPARE(fileContents(file), before);
}

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include supplies the
// Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(RecordChoiceTest)
#include "RecordChoiceTest.moc"
