/*
 * Tests recolour, which rewrites an image's pixels according to a list of ColourRule entries. A
 * rule picks pixels by hue band (which may wrap past 360), lightness band, minimum saturation or
 * vertical position, then sets hue or saturation, shifts lightness, or spreads a rainbow across
 * the width. Each test fills a tiny image with one colour, applies a span of rules and reads
 * pixels back, allowing about 2 degrees of hue drift from rounding through HSL. When several rules
 * match a pixel, the first one in the list is the one applied.
 */
#include "assets/artwork/Recolour.h"

#include <QColor>
#include <QTest>

// Registering ColourRule as a metatype lets QTest data columns carry it.
Q_DECLARE_METATYPE(zorbatel::assets::ColourRule)

using namespace zorbatel;

namespace {

// Format_ARGB32 stores channels without premultiplying, so a part-transparent colour such as alpha
// 180 reads back with its lightness intact.
QImage filled(const QColor &colour, QSize size = {1, 1})
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

}  // namespace

class RecolourTest : public QObject {
    Q_OBJECT

private slots:
    void onlyColoursInTheBandChange_data()
    {
        QTest::addColumn<QColor>("source");
        QTest::addColumn<assets::ColourRule>("rule");
        // -2 is used because hslHue already returns -1 for grey, so -1 could not mark "unchanged".
        QTest::addColumn<int>("expectedHue");  // -2: left as it was

        const assets::ColourRule orangeToBlue{.hueFrom = 15, .hueTo = 45, .hue = 210};
        QTest::newRow("orange in band") << QColor::fromHsl(30, 200, 128) << orangeToBlue << 210;
        QTest::newRow("green outside band") << QColor::fromHsl(120, 200, 128) << orangeToBlue << -2;
        QTest::newRow("grey kept") << QColor(128, 128, 128) << orangeToBlue << -2;
        // Hue 30 lies inside the band, but saturation 15 is below the rule's default minimum, so
        // the pixel is kept.
        QTest::newRow("pale orange below saturation kept") << QColor::fromHsl(30, 15, 128) << orangeToBlue << -2;

        // With hueFrom 340 above hueTo 20, the band wraps through 0: hues 350 and 10 fall inside
        // it, and 60 does not.
        const assets::ColourRule redsWrapRound{.hueFrom = 340, .hueTo = 20, .hue = 120};
        QTest::newRow("crimson in wrapped band") << QColor::fromHsl(350, 200, 128) << redsWrapRound << 120;
        QTest::newRow("scarlet in wrapped band") << QColor::fromHsl(10, 200, 128) << redsWrapRound << 120;
        QTest::newRow("yellow outside wrapped band") << QColor::fromHsl(60, 200, 128) << redsWrapRound << -2;

        // Read as a fraction, 0.6 of 255 is 153: lightness 190 passes that bound and 90 does not.
        const assets::ColourRule lightOnly{.hueFrom = 15, .hueTo = 45, .lightFrom = 0.6f, .hue = 120};
        QTest::newRow("dark orange outside lightness band") << QColor::fromHsl(30, 200, 90) << lightOnly << -2;
        QTest::newRow("light orange in lightness band") << QColor::fromHsl(30, 200, 190) << lightOnly << 120;
    }
    void onlyColoursInTheBandChange()
    {
        QFETCH(QColor, source);
        QFETCH(assets::ColourRule, rule);
        QFETCH(int, expectedHue);
        QImage image = filled(source);
        // std::span over one element passes a single rule as the list that recolour takes.
        assets::recolour(image, std::span(&rule, 1));
        const QColor result = image.pixelColor(0, 0);
        // Unchanged cases compare the full RGBA value, so even a small round-trip error through
        // HSL would fail.
        if (expectedHue == -2)
            QCOMPARE(result.rgba(), source.rgba());
        else
            QVERIFY2(std::abs(result.hslHue() - expectedHue) <= 2, qPrintable(QString::number(result.hslHue())));
    }

    void firstMatchingRuleWins()
    {
        const assets::ColourRule rules[]{{.hueFrom = 15, .hueTo = 45, .hue = 120},
                                         {.hueFrom = 0, .hueTo = 360, .hue = 240}};
        QImage image = filled(QColor::fromHsl(30, 200, 128));
        assets::recolour(image, rules);
        QVERIFY(std::abs(image.pixelColor(0, 0).hslHue() - 120) <= 2);
    }

    void greyRuleTakesColourAwayButKeepsLightAndAlpha()
    {
        // minSaturation 0 lets every pixel in, including grey ones, and saturation 0 removes the
        // colour.
        const assets::ColourRule toGrey{.minSaturation = 0, .saturation = 0};
        QImage image = filled(QColor::fromHsl(40, 220, 160, 180));
        assets::recolour(image, std::span(&toGrey, 1));
        const QColor result = image.pixelColor(0, 0);
        QCOMPARE(result.hslSaturation(), 0);
        QVERIFY(std::abs(result.lightness() - 160) <= 2);
        QCOMPARE(result.alpha(), 180);
    }

    void verticalBandSplitsTheImage()
    {
        // downTo 0.5 limits the rule to the upper half: in a 4-row image, row 0 turns green and
        // row 3 keeps hue 30.
        const assets::ColourRule upperHalf{.downTo = 0.5f, .hue = 120};
        QImage image = filled(QColor::fromHsl(30, 200, 128), {1, 4});
        assets::recolour(image, std::span(&upperHalf, 1));
        QVERIFY(std::abs(image.pixelColor(0, 0).hslHue() - 120) <= 2);
        QVERIFY(std::abs(image.pixelColor(0, 3).hslHue() - 30) <= 2);
    }

    void rainbowRunsFromRedOnTheLeftToVioletOnTheRight()
    {
        const assets::ColourRule rainbow{.rainbowAcross = true};
        // Across five pixels the leftmost gets hue 0, the middle one (x 2) lands between 120 and
        // 180, and the rightmost goes above 280.
        QImage image = filled(QColor::fromHsl(50, 200, 128), {5, 1});
        assets::recolour(image, std::span(&rainbow, 1));
        QCOMPARE(image.pixelColor(0, 0).hslHue(), 0);
        QVERIFY(image.pixelColor(2, 0).hslHue() > 120 && image.pixelColor(2, 0).hslHue() < 180);
        QVERIFY(image.pixelColor(4, 0).hslHue() > 280);
    }

    void transparentPixelsStayTransparent()
    {
        // This rule matches everything and shifts lightness, yet a fully transparent pixel must
        // still read back as all zeros.
        const assets::ColourRule anything{.minSaturation = 0, .hue = 120, .saturation = 1, .lightnessShift = 0.5f};
        QImage image = filled(Qt::transparent);
        assets::recolour(image, std::span(&anything, 1));
        QCOMPARE(image.pixel(0, 0), qRgba(0, 0, 0, 0));
    }
};

QTEST_MAIN(RecolourTest)
#include "RecolourTest.moc"
