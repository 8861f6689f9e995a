// The report of record files: a known lesson gives a known table, in the
// program's language; damaged lines and unreadable files are named and the
// rest reported; the page is valid HTML that needs nothing from anywhere.
#include "tests/support/FixtureFiles.h"
#include "tests/support/TmpfsMount.h"

#include "shell/CommandLine.h"
#include "shell/files/ProfileFile.h"
#include "shell/record/RecordLine.h"
#include "shell/record/ReportCommand.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zorbatel;
using namespace zorbatel::record;
using zorbatel::testing::fileContents;
using zorbatel::testing::TmpfsMount;
using zorbatel::testing::writeFixtureFile;

namespace {

// Fixture record files and the golden reports come from this folder, fixed at build time.
const QString Fixtures = QStringLiteral(RECORD_FIXTURES_DIR);
const QString Translations = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);

QString fixture(const QString &name) { return Fixtures + u'/' + name; }

// Builds a text lookup from a shipped language file: each key is answered from the file's
// "Strings" group, and the lambda holds its own copy of the values, so the lookup stays usable
// after this function returns.
TextLookup language(const QString &name)
{
    const auto file = files::readProfile(Translations + u'/' + name + QStringLiteral(".lng"));
    return [values = *file](const QString &key) { return values.value(QStringLiteral("Strings"), key); };
}

// The exit status and everything the report wrote to its two streams, captured as text so a test
// can compare them whole.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// Runs the report as zorbatel2 whatever the request named, so every warning line begins with
// "zorbatel2: ".
Run report(ReportRequest request)
{
    request.program = QStringLiteral("zorbatel2");
    Run run;
    QTextStream out(&run.out), err(&run.err);
    run.status = runReport(request, out, err);
    return run;
}

// One finished visit line in the record's comma-separated order: program, child, exercise, start
// and end a minute apart, right, wrong, then drag 0, tap right+wrong, keyboard 0, switch 0, resets
// 0, moved on as 0 or 1, shown right and wrong equal to the totals, language, the visit's key and
// "done". Example: right 3, wrong 1 gives tap 4 and shown 3/1.
QString visitLineText(const QString &child, const QString &visit, int right, int wrong, bool movedOn = false,
                      int exercise = 1)
{
    return QStringLiteral("zorbatel2,%1,%2,2024-03-05 10:00:00,2024-03-05 10:01:00,%3,%4,0,%5,0,0,0,%6,%3,%4,"
                          "Italiano,%7,done\n")
        .arg(child)
        .arg(exercise)
        .arg(right)
        .arg(wrong)
        .arg(right + wrong)
        .arg(movedOn ? 1 : 0)
        .arg(visit);
}

// A record file as the program writes it: the header line, then the given lines, each of which
// already ends in a newline.
QByteArray recordFile(const QStringList &lines) { return RecordHeader.toByteArray() + '\n' + lines.join("").toUtf8(); }

// The effective user's name from the password database, or the numeric user id when there is no
// entry; visits with no child's name are reported under this account.
QString currentUser()
{
    const passwd *user = ::getpwuid(::geteuid());
    return user ? QString::fromLocal8Bit(user->pw_name) : QString::number(::geteuid());
}

}  // namespace

class ReportTest : public QObject {
    Q_OBJECT
private slots:
    void knownLessonGivesKnownTable_data();
    void knownLessonGivesKnownTable();
    void damagedAndForeignLinesAreSkipped();
    void manyDamagedLinesGiveFewWarnings();
    void unreadableFilesAreNamed();
    void ownFilesByDefault();
    void visitReadTwiceCountsOnce();
    void namelessVisitsAreTheAccounts();
    void passedByTheProgressionRule_data();
    void passedByTheProgressionRule();
    void pageIsValidAndSelfContained();
    void pageEscapesNames();
    void pageNotWritten_data();
    void pageNotWritten();
};

void ReportTest::knownLessonGivesKnownTable_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("golden");
    QTest::newRow("designed Italian") << ""
                                      << "report-it.txt";
    QTest::newRow("English") << "English"
                             << "report-en.txt";
}

// The whole standard output must equal the golden file, with nothing at all on the error stream.
void ReportTest::knownLessonGivesKnownTable()
{
    QFETCH(QString, language);
    QFETCH(QString, golden);
    ReportRequest request{.files = {fixture("lesson.csv")}};
    // An empty language leaves the texts unset, so the report falls back to its built-in Italian.
    if (!language.isEmpty())
        request.texts = ::language(language);
    const Run run = report(request);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.status, int(ExitDone));
    QCOMPARE(run.out, QString::fromUtf8(fileContents(fixture(golden))));
}

void ReportTest::damagedAndForeignLinesAreSkipped()
{
    const Run run = report({.files = {fixture("damaged.csv")}});
    QCOMPARE(run.status, int(ExitDone));
    const QStringList warnings = run.err.split(u'\n', Qt::SkipEmptyParts);
    QStringList skipped;
    // Captures the line number from each warning of this form; any other warning captures an empty
    // string and makes the comparison below fail.
    static const QRegularExpression line(QStringLiteral("^zorbatel2: line (\\d+) of .*damaged\\.csv is not a visit"));
    for (const QString &warning : warnings)
        skipped << line.match(warning).captured(1);
    QCOMPARE(skipped, (QStringList{"3", "4", "6", "7"}));
    QVERIFY2(run.out.contains(QStringLiteral("Anna")), qPrintable(run.out));
    // The two good visits of Anna are there, right answers 3 and 4.
    QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("\\n +1 +2 +0:02:00 +7 +0 "))), qPrintable(run.out));
}

void ReportTest::manyDamagedLinesGiveFewWarnings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("noise.csv");
    QByteArray noise;
    // A thousand lines that are not visits, and no header, before one good visit.
    for (int n = 0; n < 1000; ++n)
        noise += "not a visit " + QByteArray::number(n) + '\n';
    writeFixtureFile(path, noise + visitLineText("Anna", "a1", 3, 1).toUtf8());
    const Run run = report({.files = {path}});
    const QStringList warnings = run.err.split(u'\n', Qt::SkipEmptyParts);
    // Five warnings name single lines and a sixth sums up the rest: 1000 - 5 = 995. The good visit
    // after the noise still reaches the table.
    QCOMPARE(warnings.size(), 6);
    QCOMPARE(warnings.last(), QStringLiteral("zorbatel2: 995 more lines of %1 are skipped as well").arg(path));
    QVERIFY(run.out.contains(QStringLiteral("Anna")));
}

// Each file that cannot be read is named once; the others are reported.
void ReportTest::unreadableFilesAreNamed()
{
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.csv");
    // A missing file, a readable fixture and a folder, in that order.
    const Run run = report({.files = {missing, fixture("lesson.csv"), dir.path()}});
    QCOMPARE(run.status, ExitRecordUnreadable);
    // One warning for each unreadable file, in the order given: the system's text for ENOENT for
    // the missing file, "not a regular file" for the folder.
    QCOMPARE(run.err.split(u'\n', Qt::SkipEmptyParts),
             (QStringList{QStringLiteral("zorbatel2: cannot read %1 (%2); the report shows the other files")
                              .arg(missing, QString::fromLocal8Bit(std::strerror(ENOENT))),
                          QStringLiteral("zorbatel2: cannot read %1 (not a regular file); the report shows the other "
                                         "files")
                              .arg(dir.path())}));
    // The readable file gives exactly the report it gives alone, so the failures leave no trace in
    // the table.
    QCOMPARE(run.out, QString::fromUtf8(fileContents(fixture("report-it.txt"))));
}

// Without files named: the user's own file and its older one; none yet is
// no error.
void ReportTest::ownFilesByDefault()
{
    QTemporaryDir data;
    // XDG_DATA_HOME points at an empty temporary folder so the default files are looked for there;
    // the guard restores the old value, or unsets it if there was none, even when a check fails.
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const auto restore =
        qScopeGuard([&] { oldData.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", oldData); });
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    const Run none = report({});
    QCOMPARE(none.status, int(ExitDone));
    QCOMPARE(none.err, QString());
    // With no file yet the report still prints its title and a line saying no visit was recorded,
    // and exits as done.
    QCOMPARE(none.out, QStringLiteral("Zorbatel: registro degli esercizi\nNessuna visita registrata.\n"));

    QVERIFY(QDir().mkpath(data.filePath("zorbatel")));
    // record.1.csv is the older file and record.csv the current one; with no file named, both are
    // read.
    writeFixtureFile(data.filePath("zorbatel/record.1.csv"), recordFile({visitLineText("Anna", "a1", 3, 1)}));
    writeFixtureFile(data.filePath("zorbatel/record.csv"), recordFile({visitLineText("Anna", "a2", 4, 0)}));
    const Run both = report({});
    QCOMPARE(both.status, int(ExitDone));
    // Worked row: exercise 1, 2 visits, 2 minutes in all, right 3 + 4 = 7, wrong 1 + 0 = 1.
    QVERIFY2(both.out.contains(QRegularExpression(QStringLiteral("\\n +1 +2 +0:02:00 +7 +1 "))), qPrintable(both.out));
}

// The same visit in two files, or as a line written each minute and the
// line of its end, in any order, is one visit with its last counts.
void ReportTest::visitReadTwiceCountsOnce()
{
    QTemporaryDir dir;
    const QString first = dir.filePath("first.csv"), second = dir.filePath("second.csv");
    QString open = visitLineText("Anna", "a1", 1, 0);
    // The same visit a1 as an interim line: it ends half a minute in, with one right answer and
    // the state "open".
    open.replace(QStringLiteral("10:01:00"), QStringLiteral("10:00:30")).replace(QStringLiteral(",done"), ",open");
    writeFixtureFile(first, recordFile({visitLineText("Anna", "a1", 5, 2), open}));
    writeFixtureFile(second, recordFile({open, visitLineText("Anna", "a2", 1, 1)}));
    // The second file is named twice, so its lines are read twice.
    const Run run = report({.files = {second, first, second}});
    QCOMPARE(run.status, int(ExitDone));
    // Worked row: a1 counts once, by its done line (5 right, 2 wrong), which ends later than the
    // open one; with a2's 1 and 1 that gives right 6, wrong 3 and 2 visits.
    QVERIFY2(run.out.contains(QRegularExpression(QStringLiteral("\\n +1 +2 +0:02:00 +6 +3 "))), qPrintable(run.out));
}

void ReportTest::namelessVisitsAreTheAccounts()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.csv");
    writeFixtureFile(path, recordFile({visitLineText("", "a1", 3, 1), visitLineText("Anna", "a2", 4, 0)}));
    const Run run = report({.files = {path}, .texts = language("English")});
    // In English, the nameless visit is headed "user" and the account name, while the named child
    // keeps a heading line of their own.
    QVERIFY2(run.out.contains(QStringLiteral("\nuser %1\n").arg(currentUser())), qPrintable(run.out));
    QVERIFY2(run.out.contains(QStringLiteral("\nAnna\n")), qPrintable(run.out));
}

void ReportTest::passedByTheProgressionRule_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("passed");
    // Each row gives the visits of one exercise and the word the passed column must show, as the
    // Italian texts print it.
    QTest::newRow("moved on") << QStringList{visitLineText("Anna", "a1", 10, 0, true)} << "sì";
    QTest::newRow("counters that would move on, last exercise")
        << QStringList{visitLineText("Anna", "a1", 26, 6, false, 10)} << "sì";
    QTest::newRow("ten right but three wrong") << QStringList{visitLineText("Anna", "a1", 13, 3)} << "no";
    // Once a visit has passed, a later empty visit of the same exercise does not take the pass
    // away.
    QTest::newRow("passed once, then reset")
        << QStringList{visitLineText("Anna", "a1", 10, 0, true), visitLineText("Anna", "a2", 0, 0)} << "sì";
    // Two visits of nine right each stay "no", so right answers of separate visits are not added
    // up into a pass.
    QTest::newRow("never enough") << QStringList{visitLineText("Anna", "a1", 9, 0), visitLineText("Anna", "a2", 9, 0)}
                                  << "no";
}

void ReportTest::passedByTheProgressionRule()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, passed);
    QTemporaryDir dir;
    const QString path = dir.filePath("record.csv");
    writeFixtureFile(path, recordFile(lines));
    const Run run = report({.files = {path}});
    // Matches the first table row: exercise, visits, time, right, wrong and one more field, then
    // captures the passed column before the last field.
    static const QRegularExpression row(QStringLiteral("\\n +\\d+ +\\d+ +[\\d:]+ +\\d+ +\\d+ +\\S+ +(\\S+) +\\S+\\n"));
    QCOMPARE(row.match(run.out).captured(1), passed);
}

// Valid HTML (tidy reports no error and no warning), and nothing that
// would be fetched: no script, no link, no address.
void ReportTest::pageIsValidAndSelfContained()
{
    QTemporaryDir dir;
    const QString page = dir.filePath("report.html");
    // Under umask 022 a new file would be readable by everyone, but the check below wants owner
    // read and write only, so the page must get those permissions whatever the umask.
    const mode_t umaskBefore = ::umask(022);
    const auto restore = qScopeGuard([&] { ::umask(umaskBefore); });
    const Run run = report({.files = {fixture("lesson.csv")}, .htmlFile = page});
    QCOMPARE(run.status, int(ExitDone));
    // When a page is written, standard output holds only its path and a newline.
    QCOMPARE(run.out, page + u'\n');
    QVERIFY(QFile::exists(page));
    QCOMPARE(QFile::permissions(page), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

    QProcess tidy;
    // tidy -q -e prints only errors and warnings and exits with 0 only when there are none; if
    // tidy is missing, waitForFinished fails.
    tidy.start(QStringLiteral("tidy"), {"-q", "-e", page});
    QVERIFY2(tidy.waitForFinished(30000), "tidy (Debian package tidy) is needed");
    QVERIFY2(tidy.exitStatus() == QProcess::NormalExit && tidy.exitCode() == 0,
             tidy.readAllStandardError().constData());

    const QString html = QString::fromUtf8(fileContents(page));
    // Each of these would make a browser fetch something or run code; "@page" is required below,
    // so among @-rules only "@import" is forbidden.
    static const QRegularExpression reference(
        QStringLiteral("<script|<link|<img|<iframe|<object|<embed|src\\s*=|href\\s*=|url\\s*\\(|@import|://"),
        QRegularExpression::CaseInsensitiveOption);
    QVERIFY2(!reference.match(html).hasMatch(), qPrintable(reference.match(html).captured()));
    // Headings for a plain name, a name holding a comma and one starting with "@", plus an inline
    // SVG chart and a print rule.
    for (const char *shown : {"<h2>Anna</h2>", "<h2>Rossi, Chiara</h2>", "<h2>@Dario</h2>", "<svg", "@page"})
        QVERIFY2(html.contains(QString::fromUtf8(shown)), shown);
}

void ReportTest::pageEscapesNames()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("record.csv");
    const QString page = dir.filePath("report.html");
    // The name field is CSV-quoted with doubled quotes inside; read back, it is
    // <script>alert(1)</script> & "Co".
    writeFixtureFile(path, recordFile({visitLineText("\"<script>alert(1)</script> & \"\"Co\"\"\"", "a1", 1, 0)}));
    const Run run = report({.files = {path}, .htmlFile = page});
    QCOMPARE(run.status, int(ExitDone));
    const QString html = QString::fromUtf8(fileContents(page));
    QVERIFY(!html.contains(QStringLiteral("<script")));
    // Every special character of the name is escaped: < and > as &lt; and &gt;, & as &amp;, and
    // each quote as &quot;.
    QVERIFY2(html.contains(QStringLiteral("<h2>&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;Co&quot;</h2>")),
             qPrintable(html));
}

void ReportTest::pageNotWritten_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("status");
    QTest::newRow("no such folder") << "missing/report.html" << int(ExitWriteFailed);
    QTest::newRow("read-only file system") << "readonly/report.html" << int(ExitReadOnly);
}

void ReportTest::pageNotWritten()
{
    QFETCH(QString, where);
    QFETCH(int, status);
    QTemporaryDir dir;
    // The read-only mount is tried in every row; only the row that needs it is skipped when
    // mounting is refused.
    QVERIFY(QDir(dir.path()).mkdir("readonly"));
    const TmpfsMount readOnly(dir.filePath("readonly"), QStringLiteral("ro,size=64k"));
    if (status == ExitReadOnly && !readOnly.mounted())
        QSKIP("cannot mount a file system here (not the superuser)");
    const QString page = dir.filePath(where);
    const Run run = report({.files = {fixture("lesson.csv")}, .htmlFile = page});
    QCOMPARE(run.status, status);
    // A failed write prints nothing on standard output, gives an error starting with the page's
    // path, and leaves no page behind.
    QCOMPARE(run.out, QString());
    QVERIFY2(run.err.startsWith(QStringLiteral("zorbatel2: cannot write %1 (").arg(page)), qPrintable(run.err));
    QVERIFY(!QFile::exists(page));
}

QTEST_GUILESS_MAIN(ReportTest)
#include "ReportTest.moc"
