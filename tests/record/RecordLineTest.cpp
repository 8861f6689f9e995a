// One visit, one line of CSV a spreadsheet opens: every field, names made
// safe, and anything else refused by the reader.
#include "shell/record/RecordLine.h"
#include "shell/record/SafeText.h"

#include <QTest>

using namespace zorbatel::record;

// This registration lets a VisitRecord travel in a QTest data column, as readBackAsWritten_data
// needs.
Q_DECLARE_METATYPE(VisitRecord)

namespace {

// The month and year are fixed, so the visits here differ only in day and time of day.
WallSeconds at(int day, int hour, int minute, int second = 0)
{
    return wallSeconds(QDateTime(QDate(2024, 3, day), QTime(hour, minute, second)));
}

// Every field has its own value, so a field that is dropped or written in the wrong column shows
// up in lineHoldsEveryField.
VisitRecord annasVisit()
{
    return {.program = QStringLiteral("zorbatel2"),
            .child = QStringLiteral("Anna"),
            .exercise = 7,
            .start = at(5, 9, 12, 30),
            .end = at(5, 9, 20, 5),
            .right = 12,
            .wrong = 3,
            .byWay = {9, 4, 1, 1},
            .resets = 1,
            .movedOn = true,
            .shown = {11, 1},
            .language = QStringLiteral("Português"),
            .visitId = QStringLiteral("3f2a9c0d11e4b7a8"),
            .finished = true};
}

// A copy of annasVisit with only the child changed, so the name tests compare lines that differ in
// one field.
VisitRecord named(QString child)
{
    VisitRecord visit = annasVisit();
    visit.child = std::move(child);
    return visit;
}

}  // namespace

class RecordLineTest : public QObject {
    Q_OBJECT
private slots:
    void lineHoldsEveryField();
    void headerNamesEveryField();
    void readBackAsWritten_data();
    void readBackAsWritten();
    void textIsMadeSafe_data();
    void textIsMadeSafe();
    void notAVisit_data();
    void notAVisit();
};

void RecordLineTest::lineHoldsEveryField()
{
    // After right 12 and wrong 3 come the four byWay counts 9,4,1,1, then resets 1, movedOn 1, the
    // shown counts 11,1, the language, the visit id, and done for finished. The second line below
    // shows movedOn 0, open, and an empty child field.
    QCOMPARE(visitLine(annasVisit()),
             QByteArray("zorbatel2,Anna,7,2024-03-05 09:12:30,2024-03-05 09:20:05,12,3,9,4,1,1,"
                        "1,1,11,1,Português,3f2a9c0d11e4b7a8,done\n"));
    VisitRecord open = annasVisit();
    open.finished = false;
    open.movedOn = false;
    open.child.clear();
    QCOMPARE(visitLine(open),
             QByteArray("zorbatel2,,7,2024-03-05 09:12:30,2024-03-05 09:20:05,12,3,9,4,1,1,1,0,11,1,"
                        "Português,3f2a9c0d11e4b7a8,open\n"));
}

void RecordLineTest::headerNamesEveryField()
{
    // Counting commas compares column counts, which works only while no field of annasVisit holds
    // a comma of its own.
    QCOMPARE(RecordHeader.toByteArray().split(',').size(), visitLine(annasVisit()).split(',').size());
    // The header must never parse as a visit, so readers do not count it as one.
    QVERIFY(!parseVisitLine(RecordHeader));
}

void RecordLineTest::readBackAsWritten_data()
{
    QTest::addColumn<VisitRecord>("visit");
    QTest::addColumn<QByteArray>("childField");
    QTest::newRow("plain name") << annasVisit() << QByteArray("Anna");
    QTest::newRow("no name") << named({}) << QByteArray();
    // A comma or quote puts the field in quotes with any inner quotes doubled. A leading =, + or -
    // gets an apostrophe so that a spreadsheet takes the name as text.
    QTest::newRow("comma") << named("Rossi, Chiara") << QByteArray("\"Rossi, Chiara\"");
    QTest::newRow("quotes") << named("Chiara \"Chicca\" Rossi") << QByteArray("\"Chiara \"\"Chicca\"\" Rossi\"");
    QTest::newRow("formula") << named("=HYPERLINK(\"x\")") << QByteArray("\"'=HYPERLINK(\"\"x\"\")\"");
    QTest::newRow("minus first") << named("-Anna") << QByteArray("'-Anna");
    const QString longest = u'+' + QString(MaxTextField - 1, u'a');
    // A name already MaxTextField characters long still gets the apostrophe, so the written field
    // is one character over the limit and must still read back.
    QTest::newRow("formula of the longest length") << named(longest) << "'" + longest.toUtf8();
    QTest::newRow("other scripts") << named("Σοφία Ζ. 😀") << QByteArray("Σοφία Ζ. 😀");
    VisitRecord open = annasVisit();
    open.finished = false;
    // An unfinished visit must read back equal too, with its last column open.
    QTest::newRow("visit going on") << open << QByteArray("Anna");
}

// What the file holds reads back as the same visit, and a spreadsheet sees
// no formula in a name.
void RecordLineTest::readBackAsWritten()
{
    QFETCH(VisitRecord, visit);
    QFETCH(QByteArray, childField);
    const QByteArray line = visitLine(visit);
    QVERIFY(line.endsWith('\n'));
    QCOMPARE(line.count('\n'), 1);
    // The columns on either side of the child are fixed, so this check pins the exact encoding of
    // the child column.
    QVERIFY2(line.startsWith("zorbatel2," + childField + ",7,"), line.constData());
    // parseVisitLine takes a line without its newline, hence chopped(1). The result must equal the
    // original visit, so the quoting and apostrophe are undone on reading.
    QCOMPARE(parseVisitLine(line.chopped(1)), std::optional<VisitRecord>(visit));
}

void RecordLineTest::textIsMadeSafe_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("kept");
    // Only the control characters go; the printable remains of the escape sequences stay.
    QTest::newRow("terminal escape") << "Anna\x1b[2J\x1b]0;x\x07"
                                     << "Anna[2J]0;x";
    QTest::newRow("line breaks") << "Anna\r\nBruno\u2028Carla"
                                 << "AnnaBrunoCarla";
    QTest::newRow("tab and delete") << "An\tna\x7f"
                                    << "Anna";
    // The direction overrides and isolates are removed, so a name cannot reorder the text around
    // it.
    QTest::newRow("reordering marks") << "Anna\u202Eannob\u2066x\u2069"
                                      << "Annaannobx";
    QTest::newRow("blanks around") << "  Anna Maria  "
                                   << "Anna Maria";
    // The joiners inside this emoji are kept, unlike the direction marks in the row above.
    QTest::newRow("joined emoji kept") << "Leo 👩‍🏫"
                                       << "Leo 👩‍🏫";
    QTest::newRow("long name cut") << QString(100, u'a') << QString(MaxTextField, u'a');
    // Cutting counts UTF-16 units: MaxTextField - 1 letters plus a two-unit emoji would be one
    // unit over the limit, so the whole emoji is dropped rather than split.
    QTest::newRow("letter never halved") << QString(MaxTextField - 1, u'a') + "😀" << QString(MaxTextField - 1, u'a');
}

void RecordLineTest::textIsMadeSafe()
{
    QFETCH(QString, given);
    QFETCH(QString, kept);
    // safeText on its own and the full write-then-read path must agree on the kept name, and no
    // character in a name may add a line.
    QCOMPARE(safeText(given, MaxTextField), kept);
    const QByteArray line = visitLine(named(given));
    QCOMPARE(line.count('\n'), 1);
    QCOMPARE(parseVisitLine(line.chopped(1))->child, kept);
}

void RecordLineTest::notAVisit_data()
{
    QTest::addColumn<QByteArray>("line");
    const QByteArray good = visitLine(annasVisit()).chopped(1);
    QVERIFY(parseVisitLine(good));
    // Each row changes one column of a good line, so a rejection comes from that change alone.
    // Splitting at commas works because annasVisit has no quoted comma.
    auto with = [&good](int column, const QByteArray &value) {
        QList<QByteArray> fields = good.split(',');
        fields[column] = value;
        return fields.join(',');
    };
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("header") << RecordHeader.toByteArray();
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("one field more") << good + ",x";
    QTest::newRow("one field less") << good.left(good.lastIndexOf(','));
    QTest::newRow("another program") << with(0, "gcompris");
    // Exercise 0 and exercise 11 are both refused, while 7 in the good line is accepted.
    QTest::newRow("exercise 0") << with(2, "0");
    QTest::newRow("exercise 11") << with(2, "11");
    // Date-times that cannot exist, an impossible day or hour 24, are refused rather than rolled
    // over.
    QTest::newRow("no such day") << with(3, "2024-02-30 09:00:00");
    QTest::newRow("hour 24") << with(4, "2024-03-05 24:00:00");
    QTest::newRow("negative count") << with(5, "-1");
    QTest::newRow("count beyond reason") << with(6, "99999999");
    QTest::newRow("counter beyond its 16 bits") << with(13, "40000");
    QTest::newRow("moved on neither 0 nor 1") << with(12, "yes");
    // The visit identifier must be present and free of spaces.
    QTest::newRow("no visit identifier") << with(16, "");
    QTest::newRow("odd visit identifier") << with(16, "a b");
    QTest::newRow("unknown state") << with(17, "gone");
    // The child field's quoting must follow the CSV rules exactly: an unclosed quote, a quote
    // inside an unquoted field, or text after a closing quote each make the line unreadable.
    QTest::newRow("quote never closed") << with(1, "\"Anna");
    QTest::newRow("quote inside a bare field") << with(1, "An\"na");
    QTest::newRow("text after a quoted field") << with(1, "\"Anna\"x");
    // The explicit length of 7 keeps the leading zero byte, which the char-pointer constructor
    // would otherwise take as the end.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe,,,", 7);
}

void RecordLineTest::notAVisit()
{
    QFETCH(QByteArray, line);
    QVERIFY(!parseVisitLine(line));
}

// The moc include supplies the Q_OBJECT code for a class declared in this .cpp file.
QTEST_GUILESS_MAIN(RecordLineTest)
#include "RecordLineTest.moc"
