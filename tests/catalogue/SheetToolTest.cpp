/*
 * Checks the sheet tool that renders exercise drawings to PNG images. writeAllSheets takes a
 * target folder and reports the files it wrote and the ones that failed; renderExerciseSheet draws
 * one exercise at a given scale into a QImage. One test writes into a nested folder that does not
 * exist yet and opens three of the twenty images, another points the tool at a plain file so every
 * write fails, and the last samples one pixel where a slot's frame should fall.
 */
#include "tools/sheet/ExerciseSheet.h"

#include "edition2/exercises/Catalogue2.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbatel;

class SheetToolTest : public QObject {
    Q_OBJECT

private slots:
    void writesOneSheetPerExercise()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath("sheets/new");  // made on the way
        const auto files = sheet::writeAllSheets(folder);
        QVERIFY(files.failed.isEmpty());
        // Twenty sheets in all; the three opened below follow the editionN_exerciseNN naming.
        QCOMPARE(files.written.size(), 20);
        for (const QString name : {"edition1_exercise01.png", "edition1_exercise10.png", "edition2_exercise05.png"}) {
            const QImage image(QDir(folder).filePath(name));
            QVERIFY2(!image.isNull(), qPrintable(name));
            QVERIFY(image.width() >= 1100 && image.height() >= 786);
        }
    }

    void unwritableFolderIsReported()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The target path is an existing regular file, so no folder can be made there and each of
        // the 20 sheets is reported as failed.
        const auto files = sheet::writeAllSheets(dir.filePath("file"));
        QVERIFY(files.written.isEmpty());
        QCOMPARE(files.failed.size(), 20);
    }

    // Each slot is framed in its region's colour on the drawing.
    void framesSlotsInRegionColours()
    {
        const QImage image = sheet::renderExerciseSheet(edition2::exercise(1), 2);
        // Slot 6 (red region) of exercise 1 at 720, 2160 twips: its frame's
        // left side on the sheet.
        const double x = 20 + 2 * 720 * 550.0 / 7335, y = 60 + 2 * (2160 + 240) * 393.0 / 5175;
        // The point works out to about (127.98, 424.52), and the int casts truncate it to pixel
        // (127, 424).
        const QColor frame = image.pixelColor(int(x), int(y));
        // Only a strongly red colour passes; on failure the colour's name is printed.
        QVERIFY2(frame.red() > 150 && frame.green() < 80 && frame.blue() < 80, qPrintable(frame.name()));
    }
};

QTEST_MAIN(SheetToolTest)
#include "SheetToolTest.moc"
