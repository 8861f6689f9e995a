/*
 * Draws one check sheet per exercise. Each sheet is a grey page with a title line and the
 * exercise's drawing at twice its natural size. Over the drawing go each slot's item picture and
 * its box, framed and labelled in the colour of the region the slot belongs to. Slot geometry
 * comes from the drawingcheck functions in drawing pixels, and the painter is translated and
 * scaled so those pixels land on the enlarged drawing. writeAllSheets renders every exercise of
 * both editions and sorts the resulting files into written and failed.
 */
#include "ExerciseSheet.h"

#include "assets/Pictures.h"
#include "assets/drawings/DrawingCurves.h"
#include "edition1/exercises/Catalogue1.h"
#include "edition2/exercises/Catalogue2.h"
#include "tools/drawingcheck/SlotCheck.h"

#include <QDir>
#include <QPainter>

namespace zorbatel::sheet {

namespace {

constexpr double Scale = 2;
constexpr int Margin = 20;
constexpr int TitleHeight = 40;

struct RegionStyle {
    const char *name;
    QColor colour;
};

// Edition 2 indexes the table by region code, so the code must be 0 to 3. Anything other than
// edition 1 takes this path.
RegionStyle styleOf(int edition, RegionCode region)
{
    if (edition == 1)
        return region == edition1::Inside ? RegionStyle{"in", QColor(0, 140, 0)}
                                          : RegionStyle{"out", QColor(230, 120, 0)};
    static const RegionStyle edition2Styles[] = {{"out", QColor(110, 110, 110)},
                                                 {"red", QColor(210, 0, 0)},
                                                 {"blue", QColor(0, 50, 220)},
                                                 {"both", QColor(150, 0, 170)}};
    return edition2Styles[region];
}

// A string_view need not end in a zero byte, so its size is passed along.
QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QString titleOf(const ExerciseRules &spec, int edition)
{
    const QString kind = spec.kind == ExerciseKind::AnswerButtons ? "answer buttons" : "drag and drop";
    // Reads, for example, "Edition 2, exercise 4 (drag and drop): " followed by the drawing's
    // name.
    return QString("Edition %1, exercise %2 (%3): %4").arg(edition).arg(spec.number).arg(kind, qstring(spec.drawing));
}

void paintSlot(QPainter &painter, const ExerciseRules &spec, const SlotPlace &slot, int edition)
{
    const RegionStyle style = styleOf(edition, drawingcheck::regionOf(spec, slot));
    // The item picture is painted before the frame, so the frame stays visible on top.
    assets::paint(painter, drawingcheck::itemOnDrawing(spec, slot), qstring(slot.item));
    const QRectF box = drawingcheck::slotOnDrawing(spec, slot);
    // Slot 0 gets a dashed frame.
    painter.setPen(QPen(style.colour, 1.0, slot.number == 0 ? Qt::DashLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);

    const QString label = QString("%1 %2").arg(slot.number).arg(style.name);
    QFont font = painter.font();
    font.setPixelSize(7);
    font.setBold(true);
    painter.setFont(font);
    // The label is an 8-pixel strip along the inside bottom of the box. Its white is slightly
    // see-through, so the drawing still shows faintly behind it.
    const QRectF labelRect(box.left(), box.bottom() - 8, box.width(), 8);
    painter.fillRect(labelRect, QColor(255, 255, 255, 200));
    painter.setPen(style.colour);
    painter.drawText(labelRect, Qt::AlignCenter, label);
}

}  // namespace

QImage renderExerciseSheet(const ExerciseRules &spec, int edition)
{
    const QSizeF drawing = QSizeF(assets::DrawingNaturalSize) * Scale;
    // If the drawing were 300 x 200, the image would be 640 wide and 480 high.
    QImage image(int(drawing.width()) + 2 * Margin, int(drawing.height()) + 2 * Margin + TitleHeight,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(235, 235, 235));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont titleFont = painter.font();
    titleFont.setPixelSize(20);
    painter.setFont(titleFont);
    painter.setPen(Qt::black);
    // The title is drawn before the transform, in plain image pixels.
    painter.drawText(QRectF(Margin, 0, drawing.width(), TitleHeight), Qt::AlignVCenter, titleOf(spec, edition));

    const QRectF place(QPointF(Margin, Margin + TitleHeight), drawing);
    assets::paint(painter, place, qstring(spec.drawing));
    // The clip lets frames and labels run up to Margin past the drawing. Its top stops at
    // TitleHeight, so slot marks never cover the title.
    painter.setClipRect(place.adjusted(-Margin, -Margin, Margin, Margin));
    // Translating before scaling puts drawing pixel (x, y) at place's top left plus (2x, 2y).
    painter.translate(place.topLeft());
    painter.scale(Scale, Scale);
    for (const auto &slot : spec.slotTable)
        paintSlot(painter, spec, slot, edition);
    return image;
}

SheetFiles writeAllSheets(const QString &folder)
{
    // If the folder can't be made, every save fails and is listed in failed.
    QDir().mkpath(folder);
    SheetFiles files;
    const auto write = [&](const ExerciseRules &spec, int edition) {
        // The number is padded to two digits, so edition 1's exercise 3 becomes
        // "edition1_exercise03.png".
        const QString file =
            QDir(folder).filePath(QString("edition%1_exercise%2.png").arg(edition).arg(spec.number, 2, 10, QChar('0')));
        (renderExerciseSheet(spec, edition).save(file) ? files.written : files.failed) << file;
    };
    for (int number = 1; number <= edition1::ExerciseCount; ++number)
        write(edition1::exercise(number), 1);
    for (int number = 1; number <= edition2::ExerciseCount; ++number)
        write(edition2::exercise(number), 2);
    return files;
}

}  // namespace zorbatel::sheet
