/*
 * Exercises parseCommandLine and answerCommandLine with table-driven rows for both editions. parse
 * covers help, version, the first unknown argument, and the --scan step converted from seconds to
 * milliseconds within 0.5 to 60. recordOptions covers the child, class-record, report and html
 * options common to both editions. languageCommands shows that only edition 2 accepts the language
 * commands, and answers maps each parse to an exit status, or to none when the program goes on.
 * Problems land in three fields: error for an unknown argument, missingValue for an absent value,
 * badValue for an unusable one.
 */
#include "edition1/Edition1.h"
#include "edition2/Edition2.h"
#include "shell/CommandLine.h"

#include <QtTest>

using namespace zorbatel;

namespace {
// One instance of each edition serves every test; the parser only reads them through const
// references.
const edition1::Edition1 One;
const edition2::Edition2 Two;
}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QString>("error");
        // -1 stands for an empty scanIntervalMs, which the test compares through value_or(-1).
        QTest::addColumn<int>("scanMs");        // -1: no scanning
        // Only part of the message: parse checks that badValue contains it, and that both are
        // empty or both are not.
        QTest::addColumn<QString>("badValue");  // what the message about a wrong value says
        QTest::newRow("nothing: the program starts") << QStringList() << false << false << QString() << -1 << QString();
        QTest::newRow("help") << QStringList{"--help"} << true << false << QString() << -1 << QString();
        QTest::newRow("short help") << QStringList{"-h"} << true << false << QString() << -1 << QString();
        QTest::newRow("version") << QStringList{"--version"} << false << true << QString() << -1 << QString();
        // The platform options -platform offscreen and -reverse raise no error, so only --version
        // is left to set a flag.
        QTest::newRow("Qt's own options pass") << QStringList{"-platform", "offscreen", "-reverse", "--version"}
                                               << false << true << QString() << -1 << QString();
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << false << "--fullscreen" << -1
                                        << QString();
        QTest::newRow("a stray word") << QStringList{"English"} << false << false << "English" << -1 << QString();
        // With two unknown options only the first, --a, lands in error.
        QTest::newRow("the first unknown is named")
            << QStringList{"--a", "--b"} << false << false << "--a" << -1 << QString();
        // A bare --scan uses the default step of 1.5 s, so scanIntervalMs is 1500.
        QTest::newRow("scan, every 1.5 s") << QStringList{"--scan"} << false << false << QString() << 1500 << QString();
        QTest::newRow("scan every 3 s") << QStringList{"--scan=3"} << false << false << QString() << 3000 << QString();
        QTest::newRow("scan every 0.75 s")
            << QStringList{"--scan=0.75"} << false << false << QString() << 750 << QString();
        // A comma is taken as the decimal point: 0,5 seconds gives 500 ms.
        QTest::newRow("scan with a decimal comma")
            << QStringList{"--scan=0,5"} << false << false << QString() << 500 << QString();
        QTest::newRow("scan, slowest") << QStringList{"--scan=60"} << false << false << QString() << 60000 << QString();
        // 0.1 s is below the 0.5 s lower bound, so no interval is set and badValue names the
        // argument and the allowed range.
        QTest::newRow("scan too fast") << QStringList{"--scan=0.1"} << false << false << QString() << -1
                                       << "--scan=0.1: the value is out of range; give the seconds of a step from 0.5 "
                                          "to 60";
        // 100 s is past the 60 s upper bound; this row checks only the start of the message.
        QTest::newRow("scan too slow") << QStringList{"--scan=100"} << false << false << QString() << -1
                                       << "--scan=100: the value is out of range";
        // 60,5 reads as 60.5 s, just past the bound, so it counts as out of range rather than not
        // a number.
        QTest::newRow("scan too slow, with a comma")
            << QStringList{"--scan=60,5"} << false << false << QString() << -1 << "out of range";
        QTest::newRow("scan without a number") << QStringList{"--scan=often"} << false << false << QString() << -1
                                               << "--scan=often: the value is not a number";
        QTest::newRow("scan with nothing after =")
            << QStringList{"--scan="} << false << false << QString() << -1 << "not a number";
        // A second comma makes the value unreadable, which gives the not-a-number message instead
        // of out of range.
        QTest::newRow("scan with two commas")
            << QStringList{"--scan=1,5,2"} << false << false << QString() << -1 << "not a number";
        // --scanner starts like --scan but is reported as an unknown argument, so a shared prefix
        // alone does not select the option.
        QTest::newRow("not scan") << QStringList{"--scanner"} << false << false << "--scanner" << -1 << QString();
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(QString, error);
        QFETCH(int, scanMs);
        QFETCH(QString, badValue);
        // Every row must give the same result under both editions, since these options are common
        // to them.
        for (const Edition *edition : {static_cast<const Edition *>(&One), static_cast<const Edition *>(&Two)}) {
            const CommandLine line = parseCommandLine(arguments, *edition);
            QCOMPARE(line.help, help);
            QCOMPARE(line.version, version);
            QCOMPARE(line.error, error);
            // value_or(-1) lets an empty interval compare equal to the -1 in the table.
            QCOMPARE(line.scanIntervalMs.value_or(-1), scanMs);
            // contains() alone would pass for an empty expectation, so emptiness is compared
            // first.
            QCOMPARE(line.badValue.isEmpty(), badValue.isEmpty());
            QVERIFY2(line.badValue.contains(badValue), qPrintable(line.badValue));
        }
    }

    // The teacher's record, in both programs.
    void recordOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // A null QVariant means the optional is empty; an empty string means present but empty, as
        // in the row for --child without a name.
        QTest::addColumn<QVariant>("child");        // null: none given
        QTest::addColumn<QVariant>("classRecord");  // null: not asked
        QTest::addColumn<bool>("report");
        QTest::addColumn<QVariant>("html");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("problem");  // an unknown option, a missing value or a wrong one
        QTest::newRow("a child") << QStringList{"--child", "Anna Maria"} << QVariant("Anna Maria") << QVariant()
                                 << false << QVariant() << QStringList() << QString();
        QTest::newRow("a child with =") << QStringList{"--child=Luca"} << QVariant("Luca") << QVariant() << false
                                        << QVariant() << QStringList() << QString();
        QTest::newRow("a child and scanning") << QStringList{"--scan", "--child", "Luca"} << QVariant("Luca")
                                              << QVariant() << false << QVariant() << QStringList() << QString();
        // --child with nothing after it still leaves child set, to an empty string, and reports
        // --child as the problem.
        QTest::newRow("a child without a name") << QStringList{"--child"} << QVariant("") << QVariant() << false
                                                << QVariant() << QStringList() << "--child";
        QTest::newRow("class record on") << QStringList{"--set-class-record", "on"} << QVariant() << QVariant(true)
                                         << false << QVariant() << QStringList() << QString();
        QTest::newRow("class record off") << QStringList{"--set-class-record=off"} << QVariant() << QVariant(false)
                                          << false << QVariant() << QStringList() << QString();
        QTest::newRow("class record, neither on nor off")
            << QStringList{"--set-class-record", "yes"} << QVariant() << QVariant() << false << QVariant()
            << QStringList() << "--set-class-record yes: give on or off";
        QTest::newRow("class record without a value") << QStringList{"--set-class-record"} << QVariant() << QVariant()
                                                      << false << QVariant() << QStringList() << "--set-class-record";
        QTest::newRow("the report") << QStringList{"--report"} << QVariant() << QVariant() << true << QVariant()
                                    << QStringList() << QString();
        // After --report, plain arguments are collected as record files, in their order.
        QTest::newRow("the report of files")
            << QStringList{"--report", "/home/anna/record.csv", "b.csv"} << QVariant() << QVariant() << true
            << QVariant() << QStringList{"/home/anna/record.csv", "b.csv"} << QString();
        // A file given before --report is collected too, and --html takes the next argument as its
        // page file, so page.html is not a record file.
        QTest::newRow("the report as a page")
            << QStringList{"a.csv", "--html", "page.html", "--report", "b.csv"} << QVariant() << QVariant() << true
            << QVariant("page.html") << QStringList{"a.csv", "b.csv"} << QString();
        // htmlFile is still filled, but --html without --report is reported as a problem.
        QTest::newRow("a page without the report")
            << QStringList{"--html", "page.html"} << QVariant() << QVariant() << false << QVariant("page.html")
            << QStringList() << "--html goes with --report";
        QTest::newRow("a page without its file") << QStringList{"--report", "--html"} << QVariant() << QVariant()
                                                 << true << QVariant("") << QStringList() << "--html";
        // A file name without --report is an unknown argument.
        QTest::newRow("files without the report")
            << QStringList{"a.csv"} << QVariant() << QVariant() << false << QVariant() << QStringList() << "a.csv";
    }
    void recordOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QVariant, child);
        QFETCH(QVariant, classRecord);
        QFETCH(bool, report);
        QFETCH(QVariant, html);
        QFETCH(QStringList, files);
        QFETCH(QString, problem);
        for (const Edition *edition : {static_cast<const Edition *>(&One), static_cast<const Edition *>(&Two)}) {
            const CommandLine line = parseCommandLine(arguments, *edition);
            // Presence and value are compared separately, so an empty child name is told apart
            // from no child.
            QCOMPARE(line.child.has_value(), !child.isNull());
            QCOMPARE(line.child.value_or(QString()), child.toString());
            QCOMPARE(line.classRecord.has_value(), !classRecord.isNull());
            QCOMPARE(line.classRecord.value_or(false), classRecord.toBool());
            QCOMPARE(line.report, report);
            QCOMPARE(line.htmlFile.value_or(QString()), html.toString());
            QCOMPARE(line.recordFiles, files);
            // Only commands run without a display; a child's name starts the program.
            QCOMPARE(line.setUpCommand, report || line.classRecord.has_value());
            // The three problem fields are joined, so a row only names the text that must appear,
            // not the field holding it.
            const QString told = line.error + line.missingValue + line.badValue;
            QVERIFY2(problem.isEmpty() ? told.isEmpty() : told.contains(problem), qPrintable(told));
            // Any problem ends with ExitUsage; with none, answerCommandLine returns no status and
            // value_or yields -1.
            QCOMPARE(answerCommandLine(line, *edition).value_or(-1), problem.isEmpty() ? -1 : int(ExitUsage));
        }
    }

    // Edition 2's commands for setting up a machine; edition 1 knows none.
    void languageCommands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("list");
        QTest::addColumn<QVariant>("classLanguage");  // null: not asked
        QTest::addColumn<QString>("missingValue");
        QTest::newRow("list") << QStringList{"--list-languages"} << true << QVariant() << QString();
        QTest::newRow("set") << QStringList{"--set-class-language", "English"} << false << QVariant("English")
                             << QString();
        QTest::newRow("set with =") << QStringList{"--set-class-language=Español"} << false
                                    << QVariant(QString::fromUtf8("Español")) << QString();
        // The argument after --set-class-language is taken as the language name even though it
        // looks like an option.
        QTest::newRow("a name like an option")
            << QStringList{"--set-class-language", "--help"} << false << QVariant("--help") << QString();
        QTest::newRow("set without a name")
            << QStringList{"--set-class-language"} << false << QVariant() << "--set-class-language";
        QTest::newRow("both") << QStringList{"--list-languages", "--set-class-language", "Deutsch"} << true
                              << QVariant("Deutsch") << QString();
        QTest::newRow("clear") << QStringList{"--clear-class-language"} << false << QVariant() << QString();
    }
    void languageCommands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, list);
        QFETCH(QVariant, classLanguage);
        QFETCH(QString, missingValue);
        // Edition 2 is parsed first; the same arguments go to edition 1 at the end of the test.
        const CommandLine line = parseCommandLine(arguments, Two);
        QCOMPARE(line.listLanguages, list);
        QCOMPARE(line.classLanguage.has_value(), !classLanguage.isNull());
        QCOMPARE(line.classLanguage.value_or(QString()), classLanguage.toString());
        QCOMPARE(line.missingValue, missingValue);
        const bool clear = arguments.contains(QStringLiteral("--clear-class-language"));
        QCOMPARE(line.clearClassLanguage, clear);
        // Each of the three language commands makes the line a setup command.
        QCOMPARE(line.setUpCommand, list || !classLanguage.isNull() || clear);
        // Even the row without a name leaves error empty: that case goes to missingValue.
        QVERIFY(line.error.isEmpty());
        const CommandLine edition1 = parseCommandLine(arguments, One);
        QVERIFY(!edition1.listLanguages && !edition1.classLanguage && !edition1.clearClassLanguage);
        // Edition 1 knows no language command, so the command itself, the first argument, is its
        // unknown option.
        QCOMPARE(edition1.error, arguments.first());
    }

    void answers_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");  // -1: the program starts
        QTest::newRow("start") << QStringList() << -1;
        QTest::newRow("help ends well") << QStringList{"--help"} << 0;
        QTest::newRow("version ends well") << QStringList{"--version"} << 0;
        QTest::newRow("a wrong option is a usage error") << QStringList{"--nope"} << 2;
        // With help and an unknown option together, the usage error status 2 is returned rather
        // than the 0 of help.
        QTest::newRow("a wrong option wins over help") << QStringList{"--help", "--nope"} << 2;
        // -1: answerCommandLine returns no status, leaving the command for the caller to run.
        QTest::newRow("a language command runs after the answer") << QStringList{"--list-languages"} << -1;
        QTest::newRow("a class language without a name is a usage error") << QStringList{"--set-class-language"} << 2;
        QTest::newRow("scanning starts the program") << QStringList{"--scan=2"} << -1;
        // 0 s is below the 0.5 s bound, a bad value, so the status is 2.
        QTest::newRow("a wrong interval is a usage error") << QStringList{"--scan=0"} << 2;
        QTest::newRow("the report runs after the answer") << QStringList{"--report"} << -1;
        QTest::newRow("a child starts the program") << QStringList{"--child", "Anna"} << -1;
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const auto answer = answerCommandLine(parseCommandLine(arguments, Two), Two);
        QCOMPARE(answer.value_or(-1), status);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
