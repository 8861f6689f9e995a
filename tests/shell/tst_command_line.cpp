#include "shell/CommandLine.h"
#include "shell/Program.h"

#include <QtTest>

using namespace zorbatel;

class CommandLineTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parse_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing: the program starts") << QStringList() << false << false << QString();
        QTest::newRow("help") << QStringList{"--help"} << true << false << QString();
        QTest::newRow("short help") << QStringList{"-h"} << true << false << QString();
        QTest::newRow("version") << QStringList{"--version"} << false << true << QString();
        QTest::newRow("Qt's own options pass")
            << QStringList{"-platform", "offscreen", "-reverse", "--version"} << false << true << QString();
        QTest::newRow("unknown option") << QStringList{"--fullscreen"} << false << false << "--fullscreen";
        QTest::newRow("a stray word") << QStringList{"English"} << false << false << "English";
        QTest::newRow("the first unknown is named") << QStringList{"--a", "--b"} << false << false << "--a";
    }
    void parse()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, help);
        QFETCH(bool, version);
        QFETCH(QString, error);
        for (Edition edition : {Edition::One, Edition::Two}) {
            const CommandLine line = parseCommandLine(arguments, edition);
            QCOMPARE(line.help, help);
            QCOMPARE(line.version, version);
            QCOMPARE(line.error, error);
        }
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
    }
    void answers()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const auto answer = answerCommandLine(parseCommandLine(arguments, Edition::Two), Edition::Two);
        QCOMPARE(answer.value_or(-1), status);
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_command_line.moc"
