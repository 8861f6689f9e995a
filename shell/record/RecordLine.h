#pragma once

#include "VisitRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace zorbatel::record {

// The record file is CSV (RFC 4180) in UTF-8, one visit a line, lines ending
// in LF, so that a spreadsheet opens it as it is. Its first line names the
// columns:
//
//   program      zorbatel or zorbatel2
//   child        the name given with --child; empty when none was given
//   exercise     1 to 10
//   start, end   local time, "2024-03-05 09:12:30"
//   right, wrong answers given during the visit
//   drag, tap, keyboard, switch
//                the same answers by the way they were given: a symbol
//                dragged onto a row (a drop); a click or a tap on an answer
//                (or on a symbol and then its row); Space or Return; a
//                switch while scanning
//   reset        how many times "Azzera conteggio" was pressed
//   moved_on     1 when the program opened the next exercise by itself
//   shown_right, shown_wrong
//                the counters the window showed at the end of the visit
//                (edition 2 keeps them when an exercise is opened again)
//   language     the language the program spoke
//   visit        an identifier of the visit, the same on each of its lines
//   state        "done" for the line written when the visit ended; "open"
//                for the line written every minute while it lasted, when
//                something had happened since the visit's last line. A
//                reader takes the latest line of each visit, so after a
//                crash the visit counts up to its last "open" line.
//
// Text fields are quoted when they hold a comma, a quote or blanks at their
// ends; one that begins with = + - or @ gets a leading apostrophe, so that no
// spreadsheet takes a name for a formula (the reader removes it again).
inline constexpr QByteArrayView RecordHeader = "program,child,exercise,start,end,right,wrong,drag,tap,keyboard,switch,"
                                               "reset,moved_on,shown_right,shown_wrong,language,visit,state";

// Text fields longer than this are cut; a child's name is cut to it as well.
inline constexpr qsizetype MaxTextField = 80;

// The line of a visit, ending in LF.
QByteArray visitLine(const VisitRecord &visit);

// The text fields of many lines, each made safe once: the lines of a file
// repeat a few programs, children and languages.
class FieldTexts {
public:
    QString text(QByteArrayView field);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };
    std::unordered_map<std::string, QString, Hash, std::equal_to<>> known_;
};

// Nothing for a line that is not a visit written in this format (the header
// included): damaged, cut short, or from another program.
std::optional<VisitRecord> parseVisitLine(QByteArrayView line, FieldTexts &texts);
std::optional<VisitRecord> parseVisitLine(QByteArrayView line);

WallSeconds wallSeconds(const QDateTime &time);
// "2024-03-05 09:12:30"
QByteArray wallTimeText(WallSeconds seconds);
// "2024-03-05"
QString wallDateText(WallSeconds seconds);

}  // namespace zorbatel::record
