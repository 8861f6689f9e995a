// Recording is on only when the teacher asks for it: for the class, or for
// one child by name. Off, nothing is written.
#include "tests/support/FixtureFiles.h"

#include "shell/record/LessonRecord.h"
#include "shell/record/RecordChoice.h"
#include "shell/record/RecordLine.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbatel::record;
using zorbatel::testing::fileContents;
using zorbatel::testing::writeFixtureFile;

class RecordChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void classSetting_data();
    void classSetting();
    void childNameTurnsItOn_data();
    void childNameTurnsItOn();
    void lessonOffWritesNothing();
    void lessonOnWritesEachVisit();
};

void RecordChoiceTest::classSetting_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("on");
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
    QTest::newRow("key in another section") << QByteArray("[Language]\nEnabled=on\n") << false;
}

void RecordChoiceTest::classSetting()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, on);
    QTemporaryDir classFolder;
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
    QTest::newRow("control characters") << "An\x1b[31mna\n"
                                        << "An[31mna";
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
        lesson.answered(false, AnswerWay::Drag, {0, 1});
        lesson.countsReset();
        lesson.answered(true, AnswerWay::Tap, {1, 0});
        lesson.movedOn();
        lesson.exerciseClosed();
        lesson.exerciseOpened(7, QStringLiteral("Italiano"), {});
    }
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
    QCOMPARE(first->visitId.size(), 16);
    QCOMPARE(second->exercise, 7);
    QVERIFY(second->visitId != first->visitId);
}

QTEST_GUILESS_MAIN(RecordChoiceTest)
#include "RecordChoiceTest.moc"
