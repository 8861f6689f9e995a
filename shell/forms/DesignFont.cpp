/*
 * Builds the font for a control from its design font. A list of fallback families follows the
 * design family, the size is set in pixels from points at 96 dpi, and bold is dropped when the
 * first family lacks a letter of the text.
 */
#include "DesignFont.h"

#include <QRawFont>

#include <cmath>

namespace zorbatel {

namespace {
bool lacksLetters(const QFont &font, const QString &text)
{
    const QRawFont design = QRawFont::fromFont(font);
    // Only letters are checked, so digits, spaces and punctuation never turn bold off.
    for (const char32_t letter : text.toUcs4())
        if (QChar::isLetter(letter) && !design.supportsCharacter(letter))
            return true;
    return false;
}
}  // namespace

QFont designFont(const FontDesign &spec, const QString &text)
{
    QFont font;
    QStringList families{spec.family};
    if (spec.family.compare(QLatin1String("Comic Sans MS"), Qt::CaseInsensitive) == 0)
        families << QStringLiteral("Comic Neue") << QStringLiteral("Liberation Sans");
    else
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial");
    font.setFamilies(families);
    // Example: 8.25 points × 96 / 72 gives 11 px.
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    // lacksLetters checks the font before bold is set; an empty text never lacks letters.
    font.setBold(spec.bold && !lacksLetters(font, text));
    return font;
}

}  // namespace zorbatel
