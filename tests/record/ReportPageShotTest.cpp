// The page as a browser shows it (headless Chromium, Debian package
// chromium): a row of ten exercise cells in the colours of their progress,
// and the chart's bars of right answers above those of wrong ones.
#include "shell/record/ReportCharts.h"
#include "shell/record/ReportCommand.h"

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbatel::record;

namespace {

constexpr int CellWidth = 40;  // CSS pixels, as ReportCharts draws them

// The colour, or one the browser blended from it at an edge.
bool is(QRgb pixel, QStringView colour) { return pixel == QColor(colour).rgb(); }

// Runs of one of the cell colours at least this wide along a line of the shot:
// the colours of the cells from left to right.
QList<QStringView> cellsAlong(const QImage &shot, int y)
{
    QList<QStringView> cells;
    for (int x = 0; x < shot.width();) {
        const QRgb pixel = shot.pixel(x, y);
        int end = x + 1;
        while (end < shot.width() && shot.pixel(end, y) == pixel)
            ++end;
        for (QStringView colour : {NotPlayedColour, PlayingColour, PassedColour}) {
            if (is(pixel, colour) && end - x >= CellWidth / 2)
                cells << colour;
        }
        x = end;
    }
    return cells;
}

// The first line of the shot where ten cells stand in a row.
QList<QStringView> firstRowOfCells(const QImage &shot)
{
    for (int y = 0; y < shot.height(); ++y) {
        if (const QList<QStringView> cells = cellsAlong(shot, y); cells.size() >= 10)
            return cells;
    }
    return {};
}

// Pixel columns where a bar of right answers stands on a bar of wrong ones,
// with no more than the chart's line between them.
int columnsOfStackedBars(const QImage &shot)
{
    constexpr int LineRows = 4;
    int columns = 0;
    for (int x = 0; x < shot.width(); ++x) {
        for (int y = 0; y + LineRows < shot.height(); ++y) {
            if (!is(shot.pixel(x, y), RightColour) || is(shot.pixel(x, y + 1), RightColour))
                continue;
            bool stacked = false;
            for (int below = 1; below <= LineRows; ++below)
                stacked = stacked || is(shot.pixel(x, y + below), WrongColour);
            if (stacked) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

}  // namespace

class ReportPageShotTest : public QObject {
    Q_OBJECT
private slots:
    void cellsAndChartAreShown();
};

void ReportPageShotTest::cellsAndChartAreShown()
{
    const QString chromium = QStandardPaths::findExecutable(QStringLiteral("chromium"));
    QVERIFY2(!chromium.isEmpty(), "chromium (Debian package chromium) is needed");
    QTemporaryDir dir;
    const QString page = dir.filePath("report.html");
    const QString shotFile = dir.filePath("shot.png");
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    // Anna alone, who passed exercise 1 and is at exercise 2 of zorbatel2.
    QCOMPARE(runReport({.program = QStringLiteral("zorbatel2"),
                        .files = {QStringLiteral(RECORD_FIXTURES_DIR "/one-child.csv")},
                        .htmlFile = page},
                       outStream, errStream),
             0);
    QCOMPARE(err, QString());

    QProcess browser;
    browser.start(chromium,
                  {"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                   "--disable-background-networking", "--disable-component-update", "--disable-sync",
                   "--force-color-profile=srgb", "--hide-scrollbars", "--user-data-dir=" + dir.filePath("profile"),
                   "--screenshot=" + shotFile, "--window-size=900,1300", "file://" + page});
    QVERIFY(browser.waitForFinished(120000));
    const QImage shot(shotFile);
    QVERIFY2(!shot.isNull(), browser.readAllStandardError().constData());

    const QList<QStringView> cells = firstRowOfCells(shot);
    QList<QStringView> expected{PassedColour, PlayingColour};
    while (expected.size() < 10)
        expected << NotPlayedColour;
    QCOMPARE(cells, expected);

    // Exercise 2's three visits each had right and wrong answers: three bars
    // of 24 pixels each, right above the line and wrong below it.
    const int stacked = columnsOfStackedBars(shot);
    QVERIFY2(stacked >= 66 && stacked <= 78, qPrintable(QString::number(stacked)));
}

QTEST_GUILESS_MAIN(ReportPageShotTest)
#include "ReportPageShotTest.moc"
