#include "SafeText.h"

namespace zorbatel::record {

namespace {

// Embedding, override and isolate marks can make a name shown in a report
// read as another.
bool reordersText(char32_t c) { return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069); }

bool isKept(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return false;
    default:
        return !reordersText(c);
    }
}

}  // namespace

QString safeText(QStringView text, qsizetype maxLength)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        qsizetype units = 1;
        char32_t c = text[at].unicode();
        if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[at], text[at + 1]);
            units = 2;
        }
        if (isKept(c))
            kept.append(text.sliced(at, units));
        at += units;
    }
    kept = kept.trimmed();
    // Never cut a letter written as two UTF-16 units in half.
    qsizetype length = qMin(kept.size(), maxLength);
    if (length > 0 && length < kept.size() && kept[length - 1].isHighSurrogate())
        --length;
    kept.truncate(length);
    return kept;
}

}  // namespace zorbatel::record
