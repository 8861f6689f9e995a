/*
 * Turns a VisitRecord into one CSV line and back. visitLine writes the fields in Column order,
 * quotes only texts holding a comma or quote, and puts an apostrophe before texts that start like
 * a spreadsheet formula. parseVisitLine splits a line with splitFields, checks each field's form
 * and range, and rebuilds the record, with FieldTexts removing the apostrophe. Times are clock
 * readings stored as if in UTC, so a line shows the given time with no zone.
 */
#include "RecordLine.h"

#include "SafeText.h"

#include <QDate>

namespace zorbatel::record {

namespace {

// This is the field order of a line. The AnswerWayCount per-way counts start at FirstWay, so Reset
// and every later index shift with that count.
enum Column {
    Program,
    Child,
    Exercise,
    Start,
    End,
    Right,
    Wrong,
    FirstWay,
    Reset = FirstWay + AnswerWayCount,
    MovedOn,
    ShownRight,
    ShownWrong,
    Language,
    Visit,
    State,
    ColumnCount
};

constexpr QByteArrayView Finished = "done";
constexpr QByteArrayView Open = "open";
constexpr qint64 UnixEpochJulianDay = 2440588;
constexpr int SecondsPerDay = 24 * 60 * 60;
// Far more answers than a visit can hold; a larger number is no count of ours.
constexpr int MaxCount = 1000000;
constexpr int MaxShown = 32767;
constexpr qsizetype MaxVisitId = 64;

// A text starting with =, +, - or @ would be taken as a formula by a spreadsheet opening the file.
bool startsFormula(QStringView text)
{
    return !text.isEmpty() && (text[0] == u'=' || text[0] == u'+' || text[0] == u'-' || text[0] == u'@');
}

void appendText(QByteArray &line, const QString &value)
{
    QString text = safeText(value, MaxTextField);
    // The apostrophe is added after safeText, so a text at the length limit grows by one;
    // FieldTexts::text removes it again on reading.
    if (startsFormula(text))
        text.prepend(u'\'');
    const QByteArray bytes = text.toUtf8();
    // Quoting is used only when needed, with each quote doubled: a"b is written as "a""b".
    if (!bytes.contains(',') && !bytes.contains('"')) {
        line += bytes;
        return;
    }
    line += '"';
    line += QByteArray(bytes).replace('"', "\"\"");
    line += '"';
}

void appendNumber(QByteArray &line, qint64 value) { line += QByteArray::number(value); }

// The fields of one line; a quoted field with doubled quotes is kept
// unescaped in `unescaped`, every other one is a view into the line.
struct Fields {
    std::array<QByteArrayView, ColumnCount> view;
    std::array<QByteArray, ColumnCount> unescaped;
};

// The end of the quoted field that begins at `at` (just after its closing
// quote), or -1 when it does not close.
qsizetype quotedEnd(QByteArrayView line, qsizetype at, bool &doubled)
{
    // The search starts after the opening quote. A pair of quotes is one escaped quote and sets
    // doubled, while a single quote closes the field. In "a""b", the pair at index 2 is skipped
    // and the quote at 5 closes the field, which gives 6.
    for (qsizetype i = at + 1; i < line.size(); ++i) {
        if (line[i] != '"')
            continue;
        if (i + 1 < line.size() && line[i + 1] == '"') {
            doubled = true;
            ++i;
            continue;
        }
        return i + 1;
    }
    return -1;
}

bool splitFields(QByteArrayView line, Fields &fields)
{
    qsizetype at = 0;
    for (int column = 0; column < ColumnCount; ++column) {
        qsizetype end = at;
        if (at < line.size() && line[at] == '"') {
            bool doubled = false;
            end = quotedEnd(line, at, doubled);
            if (end < 0)
                return false;
            // The view leaves out both quotes by taking end-at-2 bytes from at+1; for the example
            // above, at 0 and end 6 give the four bytes a""b.
            fields.view[column] = line.sliced(at + 1, end - at - 2);
            if (doubled) {
                fields.unescaped[column] = fields.view[column].toByteArray().replace("\"\"", "\"");
                fields.view[column] = fields.unescaped[column];
            }
        } else {
            while (end < line.size() && line[end] != ',')
                ++end;
            fields.view[column] = line.sliced(at, end - at);
            // An unquoted field may not hold a quote, so a stray quote rejects the line.
            if (fields.view[column].contains('"'))
                return false;
        }
        const bool last = column == ColumnCount - 1;
        // Every field but the last must be followed by a comma, and the last must end exactly at
        // the line's end, so a line with more or fewer than ColumnCount fields is rejected.
        if (last ? end != line.size() : (end >= line.size() || line[end] != ','))
            return false;
        at = end + 1;
    }
    return true;
}

std::optional<int> number(QByteArrayView field, int max)
{
    // Seven digits at most keeps value*10 within int before the max check. Signs, spaces and empty
    // fields are refused.
    if (field.isEmpty() || field.size() > 7)
        return std::nullopt;
    int value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value <= max ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> digits(QByteArrayView text, qsizetype at, qsizetype count)
{
    // The limit 9999 lets any four-digit year through; QDate checks the month and day, and the
    // caller checks the hour, minute and second.
    return number(text.sliced(at, count), 9999);
}

std::optional<WallSeconds> parseWallTime(QByteArrayView text)
{
    // "yyyy-MM-dd HH:mm:ss"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
        return std::nullopt;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    // The result is days since the epoch times 86400, plus the time of day: 1970-01-02 00:01:00
    // gives 86400+60 = 86460.
    return (date.toJulianDay() - UnixEpochJulianDay) * SecondsPerDay + *hour * 3600 + *minute * 60 + *second;
}

bool isVisitId(QByteArrayView field)
{
    // A visit id has 1 to 64 ASCII letters, digits or hyphens, so the later fromLatin1 reads it
    // exactly.
    if (field.isEmpty() || field.size() > MaxVisitId)
        return false;
    for (const char c : field) {
        const bool allowed = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

bool isProgram(QByteArrayView field) { return field == "zorbatel" || field == "zorbatel2"; }

}  // namespace

WallSeconds wallSeconds(const QDateTime &time)
{
    // The date and time are kept but read as UTC, so the count names the clock reading with no
    // offset, and wallTimeText prints it back unchanged.
    return QDateTime(time.date(), time.time(), Qt::UTC).toSecsSinceEpoch();
}

QByteArray wallTimeText(WallSeconds seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
}

QString wallDateText(WallSeconds seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC).date().toString(Qt::ISODate);
}

QByteArray visitLine(const VisitRecord &visit)
{
    QByteArray line;
    line.reserve(160);
    appendText(line, visit.program);
    line += ',';
    appendText(line, visit.child);
    line += ',';
    appendNumber(line, visit.exercise);
    line += ',' + wallTimeText(visit.start) + ',' + wallTimeText(visit.end);
    for (const int count : {visit.right, visit.wrong})
        appendNumber(line += ',', count);
    for (const int count : visit.byWay)
        appendNumber(line += ',', count);
    appendNumber(line += ',', visit.resets);
    line += visit.movedOn ? ",1," : ",0,";
    appendNumber(line, visit.shown.right);
    appendNumber(line += ',', visit.shown.wrong);
    line += ',';
    appendText(line, visit.language);
    line += ',';
    appendText(line, visit.visitId);
    line += ',';
    line += visit.finished ? Finished : Open;
    line += '\n';
    return line;
}

QString FieldTexts::text(QByteArrayView field)
{
    // Results are cached by the field's bytes in known_, so a file that repeats a child or
    // language converts each distinct text only once.
    const std::string_view key(field.data(), static_cast<size_t>(field.size()));
    if (const auto known = known_.find(key); known != known_.end())
        return known->second;
    // The apostrophe the writer put before a formula goes first, so that a
    // name of the longest length keeps its last letter.
    QString value = QString::fromUtf8(field);
    if (value.size() > 1 && value[0] == u'\'' && startsFormula(QStringView(value).sliced(1)))
        value.remove(0, 1);
    value = safeText(value, MaxTextField);
    known_.emplace(key, value);
    return value;
}

std::optional<VisitRecord> parseVisitLine(QByteArrayView line)
{
    // A fresh FieldTexts is used for each call, so nothing is cached across lines.
    FieldTexts texts;
    return parseVisitLine(line, texts);
}

std::optional<VisitRecord> parseVisitLine(QByteArrayView line, FieldTexts &texts)
{
    Fields fields;
    if (!splitFields(line, fields))
        return std::nullopt;
    const auto &f = fields.view;
    if (!isProgram(f[Program]) || !isVisitId(f[Visit]) || (f[State] != Finished && f[State] != Open)
        || (f[MovedOn] != "0" && f[MovedOn] != "1"))
        return std::nullopt;
    const auto exercise = number(f[Exercise], 10);
    const auto start = parseWallTime(f[Start]);
    const auto end = parseWallTime(f[End]);
    const auto right = number(f[Right], MaxCount), wrong = number(f[Wrong], MaxCount);
    const auto resets = number(f[Reset], MaxCount);
    const auto shownRight = number(f[ShownRight], MaxShown), shownWrong = number(f[ShownWrong], MaxShown);
    if (!exercise || *exercise < 1 || !start || !end || !right || !wrong || !resets || !shownRight || !shownWrong)
        return std::nullopt;
    // Program, child and language go through texts, which removes a formula apostrophe; the visit
    // id needs no such step after isVisitId.
    VisitRecord visit{.program = texts.text(f[Program]),
                      .child = texts.text(f[Child]),
                      .exercise = *exercise,
                      .start = *start,
                      .end = *end,
                      .right = *right,
                      .wrong = *wrong,
                      .resets = *resets,
                      .movedOn = f[MovedOn] == "1",
                      .shown = {*shownRight, *shownWrong},
                      .language = texts.text(f[Language]),
                      .visitId = QString::fromLatin1(f[Visit]),
                      .finished = f[State] == Finished};
    // The per-way counts sit in consecutive columns from FirstWay, in byWay's index order, as
    // visitLine writes them.
    for (int way = 0; way < AnswerWayCount; ++way) {
        const auto count = number(f[FirstWay + way], MaxCount);
        if (!count)
            return std::nullopt;
        visit.byWay[static_cast<size_t>(way)] = *count;
    }
    return visit;
}

}  // namespace zorbatel::record
