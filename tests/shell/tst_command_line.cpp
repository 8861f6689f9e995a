#include "edition1/Edition1.h"
#include "edition2/Edition2.h"
#include "shell/CommandLine.h"

#include <QtTest>

using namespace zorbatel;

namespace {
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
        QTest::addColumn<int>("scanMs");  // -1: no scanning
        QTest::newRow("nothing: the program starts") << QStringList() << false << false << QString() << -1;
        QTest::newRow("help") << QStringList{"--help"} << true << false << QString() << -1;
        QTest::newRow("short help") << QStringList{"-h"} << true << false << QString() << -1;
        QTest::newRow("version") << QStringList{"--version"} << false << true << QString() << -1;
        QTest::newRow("Qt's own options pass")
            << QStringList{"-platform", "offscreen", "-reverse", "--version"} << false << true << QString() << -1;
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << false << "--fullscreen" << -1;
        QTest::newRow("a stray word") << QStringList{"English"} << false << false << "English" << -1;
        QTest::newRow("the first unknown is named") << QStringList{"--a", "--b"} << false << false << "--a" << -1;
        QTest::newRow("scan, every 1.5 s") << QStringList{"--scan"} << false << false << QString() << 1500;
        QTest::newRow("scan every 3 s") << QStringList{"--scan=3"} << false << false << QString() << 3000;
        QTest::newRow("scan every 0.75 s") << QStringList{"--scan=0.75"} << false << false << QString() << 750;
        QTest::newRow("scan, slowest") << QStringList{"--scan=60"} << false << false << QString() << 60000;
        QTest::newRow("scan too fast") << QStringList{"--scan=0.1"} << false << false << "--scan=0.1" << -1;
        QTest::newRow("scan too slow") << QStringList{"--scan=61"} << false << false << "--scan=61" << -1;
        QTest::newRow("scan without a number") << QStringList{"--scan=often"} << false << false << "--scan=often" << -1;
        QTest::newRow("scan with nothing after =") << QStringList{"--scan="} << false << false << "--scan=" << -1;
        QTest::newRow("not scan") << QStringList{"--scanner"} << false << false << "--scanner" << -1;
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(QString, error);
        QFETCH(int, scanMs);
        for (const Edition *edition : {static_cast<const Edition *>(&One), static_cast<const Edition *>(&Two)}) {
            const CommandLine line = parseCommandLine(arguments, *edition);
            QCOMPARE(line.help, help);
            QCOMPARE(line.version, version);
            QCOMPARE(line.error, error);
            QCOMPARE(line.scanIntervalMs.value_or(-1), scanMs);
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
        QTest::newRow("a name like an option")
            << QStringList{"--set-class-language", "--help"} << false << QVariant("--help") << QString();
        QTest::newRow("set without a name")
            << QStringList{"--set-class-language"} << false << QVariant() << "--set-class-language";
        QTest::newRow("both") << QStringList{"--list-languages", "--set-class-language", "Deutsch"} << true
                              << QVariant("Deutsch") << QString();
    }
    void languageCommands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, list);
        QFETCH(QVariant, classLanguage);
        QFETCH(QString, missingValue);
        const CommandLine line = parseCommandLine(arguments, Two);
        QCOMPARE(line.listLanguages, list);
        QCOMPARE(line.classLanguage.has_value(), !classLanguage.isNull());
        QCOMPARE(line.classLanguage.value_or(QString()), classLanguage.toString());
        QCOMPARE(line.missingValue, missingValue);
        QCOMPARE(line.setUpCommand, list || !classLanguage.isNull());
        QVERIFY(line.error.isEmpty());
        const CommandLine edition1 = parseCommandLine(arguments, One);
        QVERIFY(!edition1.listLanguages && !edition1.classLanguage);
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
        QTest::newRow("a wrong option wins over help") << QStringList{"--help", "--nope"} << 2;
        QTest::newRow("a language command runs after the answer") << QStringList{"--list-languages"} << -1;
        QTest::newRow("a class language without a name is a usage error") << QStringList{"--set-class-language"} << 2;
        QTest::newRow("scanning starts the program") << QStringList{"--scan=2"} << -1;
        QTest::newRow("a wrong interval is a usage error") << QStringList{"--scan=0"} << 2;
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
