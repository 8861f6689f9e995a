#include "DesignFont.h"

#include <cmath>

namespace zorbatel {

QFont designFont(const FontDesign &spec)
{
    QFont font;
    QStringList families{spec.family};
    if (spec.family.compare(QLatin1String("Comic Sans MS"), Qt::CaseInsensitive) == 0)
        families << QStringLiteral("Comic Neue") << QStringLiteral("Liberation Sans");
    else
        families << QStringLiteral("Liberation Sans") << QStringLiteral("Arial");
    font.setFamilies(families);
    font.setPixelSize(static_cast<int>(std::lround(spec.points * 96.0 / 72.0)));
    font.setBold(spec.bold);
    return font;
}

}  // namespace zorbatel
