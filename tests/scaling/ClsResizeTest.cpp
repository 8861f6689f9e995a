#include "ScalingFixture.h"

#include "edition2/scaling/clsResize.h"

#include <QEvent>
#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

using Place = QList<double>;

// The window of the scaling example: one label at 5040, 120, 3700 x 915.
FormDesign exampleDesign(const QString &tag = {})
{
    return designOf({placedControl(ControlKind::Label, QStringLiteral("Label1"), {5040, 120, 3700, 915}, tag)});
}

// Notes whether the window could draw whenever a control moved or changed size.
class DrawingWatch : public QObject {
public:
    explicit DrawingWatch(const Form &window) : window_(window)
    {
        for (Control *control : window.controls())
            if (control->widget())
                control->widget()->installEventFilter(this);
    }
    int changesSeen = 0;
    int changesWhileDrawing = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) {
            ++changesSeen;
            if (window_.window()->updatesEnabled())
                ++changesWhileDrawing;
        }
        return false;
    }

private:
    const Form &window_;
};

}  // namespace

class ClsResizeTest : public QObject {
    Q_OBJECT
private slots:
    void sizesAndCentresWindowOnScreen_data();
    void sizesAndCentresWindowOnScreen();
    void sizingRecordsDesignBeforeChangingWindow();
    void firstPassOnlyRecords();
    void scalesByRatioOfInnerSizes();
    void tagDirective_data();
    void tagDirective();
    void tagIsReadAtEachPass();
    void lineScalesItsEndPoints();
    void containedControlScalesRelativeToContainer();
    void menuEntryIsRecordedAsZerosAndSkipped();
    void minimizedWindowIsLeftAlone();
    void recordingRoundsHalvesToEven();
    void drawingFrozenForWholePass();
    void vanishedControlSkippedAndDrawingReleased();
    void recordsOfClosedWindowDoNotTouchItsNewControls();
};

void ClsResizeTest::sizesAndCentresWindowOnScreen_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("width");
    QTest::newRow("75 %") << 75 << 1440.0 << 1920.0 << 8640.0 << 11520.0;
    // 3801.6 and 5068.8 lose their fractions; the centring keeps its half twip.
    QTest::newRow("33 %") << 33 << 3859.5 << 5146.0 << 3801.0 << 5068.0;
    QTest::newRow("100 %") << 100 << 0.0 << 0.0 << 11520.0 << 15360.0;
}

void ClsResizeTest::sizesAndCentresWindowOnScreen()
{
    QFETCH(int, percent);
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign());
    clsResize resizer;
    resizer.setSourceForm(&window);

    resizer.SizeFormToScreen(static_cast<std::uint8_t>(percent));

    QTEST(window.top(), "top");
    QTEST(window.left(), "left");
    QTEST(window.height(), "height");
    QTEST(window.width(), "width");
}

void ClsResizeTest::sizingRecordsDesignBeforeChangingWindow()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign());
    clsResize resizer;
    resizer.setSourceForm(&window);

    resizer.SizeFormToScreen(75);

    QCOMPARE(resizer.DesignWidth(), 9600);
    QCOMPARE(resizer.DesignHeight(), 7200);
    // 11520 / 9600 and 8640 / 7200: both 1.2.
    QCOMPARE(placeOf(*window.control("Label1")), Place({6048, 144, 4440, 1098}));
}

void ClsResizeTest::firstPassOnlyRecords()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign());
    window.setWidth(14400);
    window.setHeight(10800);
    clsResize resizer;
    resizer.setSourceForm(&window);

    resizer.ResizeControls();

    QVERIFY(!resizer.LayoutPending());
    QCOMPARE(resizer.DesignWidth(), 14400);
    QCOMPARE(resizer.DesignHeight(), 10800);
    QCOMPARE(placeOf(*window.control("Label1")), Place({5040, 120, 3700, 915}));
}

void ClsResizeTest::scalesByRatioOfInnerSizes()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign());
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);

    resizer.ResizeControls();

    QCOMPARE(placeOf(*window.control("Label1")), Place({7560, 180, 5550, 1372.5}));
}

void ClsResizeTest::tagDirective_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<Place>("expected");
    const Place moved{7560, 180, 3700, 915};
    const Place everything{7560, 180, 5550, 1372.5};
    QTest::newRow("lower-case @lt moves only") << QStringLiteral("@lt") << moved;
    QTest::newRow("lone @ keeps all") << QStringLiteral("@") << Place({5040, 120, 3700, 915});
    QTest::newRow("no @ first scales all") << QStringLiteral("abc") << everything;
    QTest::newRow("empty scales all") << QString() << everything;
    QTest::newRow("letters anywhere, others ignored") << QStringLiteral("@x,H;w") << Place({5040, 120, 5550, 1372.5});
}

void ClsResizeTest::tagDirective()
{
    QFETCH(QString, tag);
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign(tag));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);

    resizer.ResizeControls();

    QTEST(placeOf(*window.control("Label1")), "expected");
}

void ClsResizeTest::tagIsReadAtEachPass()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign(QStringLiteral("@")));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);
    resizer.ResizeControls();

    window.control("Label1")->setTag(QStringLiteral("@T"));
    resizer.ResizeControls();

    QCOMPARE(placeOf(*window.control("Label1")), Place({5040, 180, 3700, 915}));
}

void ClsResizeTest::lineScalesItsEndPoints()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(designOf({placedControl(ControlKind::Line, "Line1", {100, 200, 3000, 4000})}));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    // Width ratio 1.5, height ratio 2: x values follow the first, y values the second.
    window.setWidth(14400);
    window.setHeight(14400);

    resizer.ResizeControls();

    QCOMPARE(placeOf(*window.control("Line1")), Place({150, 400, 4500, 8000}));
}

void ClsResizeTest::containedControlScalesRelativeToContainer()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(designOf({
        placedControl(ControlKind::PictureBox, "Picture1", {1200, 1500, 6000, 4500}),
        placedControl(ControlKind::Image, "Image1", {300, 600, 1200, 900}, {}, "Picture1"),
    }));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);

    resizer.ResizeControls();

    QCOMPARE(placeOf(*window.control("Picture1")), Place({1800, 2250, 9000, 6750}));
    const Control &image = *window.control("Image1");
    QCOMPARE(placeOf(image), Place({450, 900, 1800, 1350}));
    // 450 and 900 twips from the container's corner, not the window's.
    QCOMPARE(image.widget()->pos(), QPoint(30, 60));
}

void ClsResizeTest::menuEntryIsRecordedAsZerosAndSkipped()
{
    ProgramUnderTest app;
    ControlSpec menu = placedControl(ControlKind::Menu, "mnuFile", {});
    ControlSpec entry = placedControl(ControlKind::MenuEntry, "MenuAzzera", {}, {}, "mnuFile");
    Form &window = app.loadedWindow(designOf({menu, entry, placedControl(ControlKind::Label, "Label1", {600, 300, 1200, 900})}));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(19200);
    window.setHeight(14400);

    resizer.ResizeControls();

    const std::vector<ControlRecord> &records = resizer.ControlRecords();
    QCOMPARE(records.size(), 3u);
    QCOMPARE(records[1].control, window.control("MenuAzzera"));
    QCOMPARE(records[1].values, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    // The pass goes on past the entry; the menu bar takes its share of the height.
    const double heightRatio = window.scaleHeight() / resizer.DesignHeight();
    QCOMPARE(placeOf(*window.control("Label1")), Place({1200, 300 * heightRatio, 2400, 900 * heightRatio}));
    QVERIFY(window.control("MenuAzzera")->action()->isVisible());
}

void ClsResizeTest::minimizedWindowIsLeftAlone()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign());
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);
    window.window()->showMinimized();

    resizer.ResizeControls();

    QCOMPARE(placeOf(*window.control("Label1")), Place({5040, 120, 3700, 915}));
    QVERIFY(window.window()->updatesEnabled());
}

void ClsResizeTest::recordingRoundsHalvesToEven()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(designOf({placedControl(ControlKind::Label, "Label1", {3, 5, 915, 1})}));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);
    resizer.ResizeControls();  // 4.5, 7.5, 1372.5, 1.5
    window.setWidth(9600.5);
    window.setHeight(7201.5);

    resizer.ReInitialise();

    QCOMPARE(resizer.DesignWidth(), 9600);
    QCOMPARE(resizer.DesignHeight(), 7202);
    QCOMPARE(resizer.ControlRecords().front().values, (std::array<std::int32_t, 4>{4, 8, 1372, 2}));
}

void ClsResizeTest::drawingFrozenForWholePass()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(designOf({
        placedControl(ControlKind::Label, "Label1", {600, 300, 1200, 900}),
        placedControl(ControlKind::Button, "BtFuori", {3000, 300, 1200, 900}),
        placedControl(ControlKind::Line, "Line1", {100, 200, 3000, 4000}),
    }));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);
    DrawingWatch watch(window);

    resizer.ResizeControls();

    QVERIFY(watch.changesSeen > 0);
    QCOMPARE(watch.changesWhileDrawing, 0);
    QVERIFY(window.window()->updatesEnabled());
}

void ClsResizeTest::vanishedControlSkippedAndDrawingReleased()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(designOf({
        placedControl(ControlKind::Label, "Label1", {600, 300, 1200, 900}),
        placedControl(ControlKind::Label, "Label2", {3000, 300, 1200, 900}),
    }));
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.setWidth(14400);
    window.setHeight(10800);
    delete window.control("Label1")->widget();

    resizer.ResizeControls();

    QCOMPARE(placeOf(*window.control("Label1")), Place({600, 300, 1200, 900}));
    QCOMPARE(placeOf(*window.control("Label2")), Place({4500, 450, 1800, 1350}));
    QVERIFY(window.window()->updatesEnabled());
}

void ClsResizeTest::recordsOfClosedWindowDoNotTouchItsNewControls()
{
    ProgramUnderTest app;
    Form &window = app.loadedWindow(exampleDesign());
    clsResize resizer;
    resizer.setSourceForm(&window);
    resizer.ReInitialise();
    window.close();
    window.show();
    window.setWidth(14400);
    window.setHeight(10800);

    resizer.ResizeControls();

    QCOMPARE(placeOf(*window.control("Label1")), Place({5040, 120, 3700, 915}));
}

QTEST_MAIN(ClsResizeTest)
#include "ClsResizeTest.moc"
