#include "ArtworkNames.h"
#include "PictureProbe.h"

#include "assets/artwork/EmojiGlyph.h"
#include "assets/artwork/EmojiPictures.h"

#include <QFontDatabase>
#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// A family name that no installed font is expected to carry, so every call made with it takes the
// fallback path.
const QString missingFamily("Zorbatel Test No Such Emoji Font");

QImage renderedWith(const QString &family, const QString &name, QSize size)
{
    QImage image = transparentCanvas(size);
    QPainter painter(&image);
    // paintEmojiPicture reports whether it knows the name, and renderedWith turns an unknown name
    // into a null image, so callers can tell "not handled" apart from "painted but blank".
    const bool known = assets::paintEmojiPicture(painter, QRectF(QPointF(), size), name, family);
    // The painter is ended before the image is copied out, so all painting has reached the pixels
    // that are returned.
    painter.end();
    return known ? image : QImage();
}

}  // namespace

class EmojiFallbackTest : public QObject {
    Q_OBJECT

private slots:
    void missingFontIsNoticed() { QVERIFY(!assets::fontDrawsEmoji(missingFamily, QStringLiteral(u"🐼"))); }

    void fontWithoutTheGlyphIsNoticed()
    {
        if (!QFontDatabase::families().contains("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed");
        QVERIFY(!assets::fontDrawsEmoji("DejaVu Sans", QStringLiteral(u"🐼")));
    }

    void systemEmojiFontDrawsJoinedSequences()
    {
        const QString family = QString::fromLatin1(assets::systemEmojiFamily);
        if (!QFontDatabase::families().contains(family))
            QSKIP("the colour emoji font is not installed");
        // This emoji is a joined sequence of several code points linked by a zero-width joiner, so
        // the check covers whole sequences and not only single code points.
        QVERIFY(assets::fontDrawsEmoji(family, QStringLiteral(u"🙋‍♂️")));
        QVERIFY(!assets::renderEmoji(family, QStringLiteral(u"🐼"), 32).isNull());
    }

    void everyPictureStillShowsWithoutTheFont_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : itemNames + QStringList{"balloons", "waving_boy"})
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyPictureStillShowsWithoutTheFont()
    {
        QFETCH(QString, name);
        // emojiPictureSize gives the picture's natural size as an optional, and here it is taken
        // as present for every row.
        const QSize size = *assets::emojiPictureSize(name);
        for (int scale : {1, 3}) {
            const QImage image = renderedWith(missingFamily, name, size * scale);
            QVERIFY(!image.isNull());
            QVERIFY(hasVisiblePixels(image));
            QVERIFY(hasSeveralColours(image));
            // The stand-in fills the middle of its box.
            QCOMPARE(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        }
    }

    // A font that is there but lacks the glyph must not print an empty box.
    void fontLackingTheGlyphGivesTheSameStandIn()
    {
        if (!QFontDatabase::families().contains("DejaVu Sans"))
            QSKIP("DejaVu Sans is not installed");
        QCOMPARE(renderedWith("DejaVu Sans", "red_horse", {64, 64}),
                 renderedWith(missingFamily, "red_horse", {64, 64}));
    }

    void standInsOfDifferentItemsDiffer()
    {
        QVERIFY(renderedWith(missingFamily, "red_horse", {32, 32}) != renderedWith(missingFamily, "panda", {32, 32}));
    }

    void unknownNameIsLeftToOthers()
    {
        // smiling_face is not an emoji picture here, so painting it reports false and it has no
        // natural size; other painters are left to handle it.
        QVERIFY(renderedWith(missingFamily, "smiling_face", {32, 32}).isNull());
        QVERIFY(!assets::emojiPictureSize(u"smiling_face"));
    }
};

QTEST_MAIN(EmojiFallbackTest)
#include "EmojiFallbackTest.moc"
