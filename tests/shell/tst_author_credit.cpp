// The credit at the head of the about box: four lines, and the guide line
// points at the README only where one is installed beside the program.
#include "shell/AuthorCredit.h"

#include <QtTest>

using namespace zorbatel;

class AuthorCreditTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void guideLine_data()
    {
        QTest::addColumn<QString>("programFolder");  // under the prefix
        QTest::addColumn<QString>("readme");         // what the prefix holds; empty: nothing
        QTest::addColumn<bool>("named");
        // Installed layout: the program in lib/zorbatel and the README under share/doc/zorbatel of
        // the same prefix; only here is the README's path named.
        QTest::newRow("installed, with the guide") << "lib/zorbatel"
                                                   << "share/doc/zorbatel/README.md" << true;
        QTest::newRow("installed without the guide") << "lib/zorbatel" << QString() << false;
        // A folder with the README's name is not taken as the guide; the trailing slash makes
        // guideLine create a directory there.
        QTest::newRow("a folder in the guide's place") << "lib/zorbatel"
                                                       << "share/doc/zorbatel/README.md/" << false;
        // The same README under the prefix is not named when the program runs from a build folder.
        QTest::newRow("run where it was built") << "build/default/bin"
                                                << "share/doc/zorbatel/README.md" << false;
    }
    void guideLine()
    {
        QFETCH(QString, programFolder);
        QFETCH(QString, readme);
        QFETCH(bool, named);
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QDir root(prefix.path());
        QVERIFY(root.mkpath(programFolder));
        // A trailing slash asks for a directory at the README's path; any other non-empty value
        // creates an empty file after making its parent folders.
        if (readme.endsWith(u'/')) {
            QVERIFY(root.mkpath(readme));
        } else if (!readme.isEmpty()) {
            QVERIFY(root.mkpath(QFileInfo(readme).path()));
            QFile file(root.filePath(readme));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        const QStringList lines = AuthorCredit(root.filePath(programFolder)).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);
        // cleanPath drops the folder row's trailing slash; with no README the path is the prefix
        // itself, so the line must not name the prefix at all.
        QCOMPARE(lines[3].contains(QDir::cleanPath(root.filePath(readme))), named);
        // Every row still mentions README.md by name, whether or not a path is given.
        QVERIFY(lines[3].contains(QStringLiteral("README.md")));
    }

    void linesNameTheProgramAndItsLicence()
    {
        // A program folder that does not exist still yields all four lines.
        const QStringList lines = AuthorCredit(QStringLiteral("/nowhere")).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith(QStringLiteral("Zorbatel " ZORBATEL_VERSION)));
        QVERIFY(lines[0].endsWith(QStringLiteral("  ")));
        QCOMPARE(lines[1], QStringLiteral(" ") + QString(23, u'-') + QStringLiteral(" "));
        QVERIFY(lines[2].contains(QStringLiteral("GPL")));
    }
};

QTEST_GUILESS_MAIN(AuthorCreditTest)
#include "tst_author_credit.moc"
