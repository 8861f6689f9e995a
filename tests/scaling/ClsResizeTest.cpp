/*
 * Checks clsResize on a window designed at 9600 x 7200 twips: sizing it to a share of the screen,
 * recording the design, and scaling each control by the ratio of the current inner size to the
 * recorded one. AttachedWindow loads a window through ProgramFixture and points a resizer at it.
 * It records the layout at once unless asked to leave it pending. Each test then changes the inner
 * size and calls ResizeControls, expecting places in twips worked out from the ratios. Separate
 * cases cover tag directives, lines, contained controls, menu entries, minimized and closed
 * windows, rounding when recording, and frozen drawing.
 */
#include "ScalingFixture.h"
#include "tests/support/ProgramFixture.h"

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
    return designOf({placedControl(ControlKind::Label, "Label1", {5040, 120, 3700, 915}, tag)});
}

// A loaded window with a scaling object for it.
struct AttachedWindow {
    // Pending leaves the layout unrecorded, so the first SizeFormToScreen or ResizeControls call
    // is the one that records it.
    enum class Layout { Pending, Recorded };

    explicit AttachedWindow(FormDesign design, Layout layout = Layout::Recorded)
        : window(app.loadedWindow(std::move(design)))
    {
        // The resizer must know its form before ReInitialise, which records the design size and
        // each control's place from that form.
        resizer.setSourceForm(&window);
        if (layout == Layout::Recorded)
            resizer.ReInitialise();
    }
    void resizeInner(double width, double height)
    {
        // Both setters change the inner size, which is what the resizer compares with the recorded
        // design size.
        window.setWidth(width);
        window.setHeight(height);
    }
    // From 9600 x 7200 to 14400 x 10800: both ratios 1.5.
    void growByHalf() { resizeInner(14400, 10800); }
    Place placeOfControl(const QString &name) const { return placeOf(*window.control(name)); }

    // Must stay declared before window: the constructor initialises window from app, and members
    // are built in declaration order, not initialiser order.
    ProgramFixture app;
    Form &window;
    clsResize resizer;
};

// Notes whether the window could draw whenever a control moved or changed size.
class DrawingWatch : public QObject {
public:
    explicit DrawingWatch(const Form &window) : window_(window)
    {
        // Only controls that have a widget get the filter, and only their Move and Resize events
        // are counted.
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
            // Whether the top-level widget had updates enabled when the event arrived tells
            // whether the change could have been drawn.
            if (window_.window()->updatesEnabled())
                ++changesWhileDrawing;
        }
        // Returning false lets the event reach the widget, so watching does not alter the pass.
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
    // At 75 % the window is 11520 x 8640 on a 15360 x 11520 screen, so it is centred (11520 -
    // 8640) / 2 = 1440 down and (15360 - 11520) / 2 = 1920 across.
    QTest::newRow("75 %") << 75 << 1440.0 << 1920.0 << 8640.0 << 11520.0;
    // 3801.6 and 5068.8 lose their fractions; the centring keeps its half twip.
    QTest::newRow("33 %") << 33 << 3859.5 << 5146.0 << 3801.0 << 5068.0;
    // At 100 % the window fills the screen and sits at the origin.
    QTest::newRow("100 %") << 100 << 0.0 << 0.0 << 11520.0 << 15360.0;
}

void ClsResizeTest::sizesAndCentresWindowOnScreen()
{
    QFETCH(int, percent);
    AttachedWindow scaled(exampleDesign(), AttachedWindow::Layout::Pending);

    scaled.resizer.SizeFormToScreen(static_cast<std::uint8_t>(percent));

    QTEST(scaled.window.top(), "top");
    QTEST(scaled.window.left(), "left");
    QTEST(scaled.window.height(), "height");
    QTEST(scaled.window.width(), "width");
}

void ClsResizeTest::sizingRecordsDesignBeforeChangingWindow()
{
    AttachedWindow scaled(exampleDesign(), AttachedWindow::Layout::Pending);

    scaled.resizer.SizeFormToScreen(75);

    // The recorded size is the designed 9600 x 7200, not the 11520 x 8640 the window ends at, so
    // recording happened before the window changed.
    QCOMPARE(scaled.resizer.DesignWidth(), 9600);
    QCOMPARE(scaled.resizer.DesignHeight(), 7200);
    // 11520 / 9600 and 8640 / 7200: both 1.2.
    QCOMPARE(scaled.placeOfControl("Label1"), Place({6048, 144, 4440, 1098}));
}

void ClsResizeTest::firstPassOnlyRecords()
{
    AttachedWindow scaled(exampleDesign(), AttachedWindow::Layout::Pending);
    // Recorded as 14402 x 10800, so a pass right after recording would move
    // the control by a fraction of a twip.
    scaled.resizeInner(14401.5, 10800.5);

    // With the layout pending, this call records the sizes, rounding halves to even (14401.5 to
    // 14402, 10800.5 to 10800), and scales nothing.
    scaled.resizer.ResizeControls();

    QVERIFY(!scaled.resizer.LayoutPending());
    QCOMPARE(scaled.resizer.DesignWidth(), 14402);
    QCOMPARE(scaled.resizer.DesignHeight(), 10800);
    // The label keeps its designed place even though the recorded ratios are not exactly 1.
    QCOMPARE(scaled.placeOfControl("Label1"), Place({5040, 120, 3700, 915}));
}

void ClsResizeTest::scalesByRatioOfInnerSizes()
{
    AttachedWindow scaled(exampleDesign());
    scaled.growByHalf();

    scaled.resizer.ResizeControls();

    // Each value is the designed one times 1.5, kept unrounded: 915 gives 1372.5.
    QCOMPARE(scaled.placeOfControl("Label1"), Place({7560, 180, 5550, 1372.5}));
}

void ClsResizeTest::tagDirective_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<Place>("expected");
    const Place everything{7560, 180, 5550, 1372.5};
    // Letters after a leading @ choose what scales; @lt moves the label to 7560, 180 but keeps its
    // 3700 x 915 size.
    QTest::newRow("lower-case @lt moves only") << QStringLiteral("@lt") << Place({7560, 180, 3700, 915});
    QTest::newRow("lone @ keeps all") << QStringLiteral("@") << Place({5040, 120, 3700, 915});
    QTest::newRow("no @ first scales all") << QStringLiteral("abc") << everything;
    QTest::newRow("empty scales all") << QString() << everything;
    // Case does not matter and characters between letters are skipped, so H and w scale only
    // height and width.
    QTest::newRow("letters anywhere, others ignored") << QStringLiteral("@x,H;w") << Place({5040, 120, 5550, 1372.5});
}

void ClsResizeTest::tagDirective()
{
    QFETCH(QString, tag);
    AttachedWindow scaled(exampleDesign(tag));
    scaled.growByHalf();

    scaled.resizer.ResizeControls();

    QTEST(scaled.placeOfControl("Label1"), "expected");
}

void ClsResizeTest::tagIsReadAtEachPass()
{
    AttachedWindow scaled(exampleDesign(QStringLiteral("@")));
    scaled.growByHalf();
    scaled.resizer.ResizeControls();

    // The tag is changed after the first pass; the next pass obeys @T and scales only the top, 120
    // to 180, still by 1.5 from the recorded design.
    scaled.window.control("Label1")->setTag(QStringLiteral("@T"));
    scaled.resizer.ResizeControls();

    QCOMPARE(scaled.placeOfControl("Label1"), Place({5040, 180, 3700, 915}));
}

void ClsResizeTest::lineScalesItsEndPoints()
{
    AttachedWindow scaled(designOf({placedControl(ControlKind::Line, "Line1", {100, 200, 3000, 4000})}));
    // Width ratio 1.5, height ratio 2: x values follow the first, y values the second.
    scaled.resizeInner(14400, 14400);

    scaled.resizer.ResizeControls();

    // x1 and x2 scale by 1.5 (100 to 150, 3000 to 4500), y1 and y2 by 2 (200 to 400, 4000 to
    // 8000).
    QCOMPARE(scaled.placeOfControl("Line1"), Place({150, 400, 4500, 8000}));
}

void ClsResizeTest::containedControlScalesRelativeToContainer()
{
    // The last argument of placedControl puts Image1 inside Picture1, so its design place is
    // measured from the picture's corner.
    AttachedWindow scaled(designOf({
        placedControl(ControlKind::PictureBox, "Picture1", {1200, 1500, 6000, 4500}),
        placedControl(ControlKind::Image, "Image1", {300, 600, 1200, 900}, {}, "Picture1"),
    }));
    scaled.growByHalf();

    scaled.resizer.ResizeControls();

    QCOMPARE(scaled.placeOfControl("Picture1"), Place({1800, 2250, 9000, 6750}));
    // The image scales by 1.5 from its own recorded values, 300 to 450 and 600 to 900, not from
    // window coordinates.
    QCOMPARE(scaled.placeOfControl("Image1"), Place({450, 900, 1800, 1350}));
    // 450 and 900 twips from the container's corner, not the window's.
    QCOMPARE(scaled.window.control("Image1")->widget()->pos(), QPoint(30, 60));
}

void ClsResizeTest::menuEntryIsRecordedAsZerosAndSkipped()
{
    AttachedWindow scaled(designOf({
        placedControl(ControlKind::Menu, "mnuFile", {}),
        placedControl(ControlKind::MenuEntry, "MenuAzzera", {}, {}, "mnuFile"),
        placedControl(ControlKind::Label, "Label1", {600, 300, 1200, 900}),
    }));
    // Width doubles from 9600 to 19200; the height ratio is worked out below because the menu bar
    // takes part of the inner height.
    scaled.resizeInner(19200, 14400);

    scaled.resizer.ResizeControls();

    // Record 1 belongs to the entry, the second control of the design.
    const ControlRecord &entry = scaled.resizer.ControlRecords().at(1);
    QCOMPARE(entry.control, scaled.window.control("MenuAzzera"));
    QCOMPARE(entry.values, (std::array<std::int32_t, 4>{0, 0, 0, 0}));
    // The entry's action stays visible, so skipping it leaves the menu as it was.
    QVERIFY(scaled.window.control("MenuAzzera")->action()->isVisible());
    // The pass goes on past the entry; the menu bar takes its share of the height.
    const double heightRatio = scaled.window.scaleHeight() / scaled.resizer.DesignHeight();
    QCOMPARE(scaled.placeOfControl("Label1"), Place({1200, 300 * heightRatio, 2400, 900 * heightRatio}));
}

void ClsResizeTest::minimizedWindowIsLeftAlone()
{
    AttachedWindow scaled(exampleDesign());
    scaled.growByHalf();
    // The window is minimized after growing, so the pass must neither move the label nor leave
    // drawing off.
    scaled.window.window()->showMinimized();

    scaled.resizer.ResizeControls();

    QCOMPARE(scaled.placeOfControl("Label1"), Place({5040, 120, 3700, 915}));
    QVERIFY(scaled.window.window()->updatesEnabled());
}

void ClsResizeTest::recordingRoundsHalvesToEven()
{
    AttachedWindow scaled(designOf({placedControl(ControlKind::Label, "Label1", {3, 5, 915, 1})}));
    scaled.growByHalf();
    scaled.resizer.ResizeControls();  // 4.5, 7.5, 1372.5, 1.5
    scaled.resizeInner(9600.5, 7201.5);

    // Recording again rounds halves to even: 9600.5 to 9600 and 7201.5 to 7202, and the label's
    // 4.5, 7.5, 1372.5, 1.5 to 4, 8, 1372, 2.
    scaled.resizer.ReInitialise();

    QCOMPARE(scaled.resizer.DesignWidth(), 9600);
    QCOMPARE(scaled.resizer.DesignHeight(), 7202);
    QCOMPARE(scaled.resizer.ControlRecords().front().values, (std::array<std::int32_t, 4>{4, 8, 1372, 2}));
}

void ClsResizeTest::drawingFrozenForWholePass()
{
    AttachedWindow scaled(designOf({
        placedControl(ControlKind::Label, "Label1", {600, 300, 1200, 900}),
        placedControl(ControlKind::Button, "BtFuori", {3000, 300, 1200, 900}),
        placedControl(ControlKind::Line, "Line1", {100, 200, 3000, 4000}),
    }));
    scaled.growByHalf();
    // The watch is installed after growByHalf, so only moves and resizes made by the pass are
    // counted.
    DrawingWatch watch(scaled.window);

    scaled.resizer.ResizeControls();

    QVERIFY(watch.changesSeen > 0);
    // No control changed while the window could draw, and drawing is on again after the pass.
    QCOMPARE(watch.changesWhileDrawing, 0);
    QVERIFY(scaled.window.window()->updatesEnabled());
}

void ClsResizeTest::vanishedControlSkippedAndDrawingReleased()
{
    AttachedWindow scaled(designOf({
        placedControl(ControlKind::Label, "Label1", {600, 300, 1200, 900}),
        placedControl(ControlKind::Label, "Label2", {3000, 300, 1200, 900}),
    }));
    scaled.growByHalf();
    // Deleting the widget leaves the Control in place; the pass must skip it yet still scale
    // Label2 and re-enable drawing.
    delete scaled.window.control("Label1")->widget();

    scaled.resizer.ResizeControls();

    // Label1 keeps its design place, while Label2, which comes after it, still scales by 1.5.
    QCOMPARE(scaled.placeOfControl("Label1"), Place({600, 300, 1200, 900}));
    QCOMPARE(scaled.placeOfControl("Label2"), Place({4500, 450, 1800, 1350}));
    QVERIFY(scaled.window.window()->updatesEnabled());
}

void ClsResizeTest::recordsOfClosedWindowDoNotTouchItsNewControls()
{
    AttachedWindow scaled(exampleDesign());
    // After the window is closed and shown again, the records taken at attach time must not move
    // the label, even though the size grew by half.
    scaled.window.close();
    scaled.window.show();
    scaled.growByHalf();

    scaled.resizer.ResizeControls();

    QCOMPARE(scaled.placeOfControl("Label1"), Place({5040, 120, 3700, 915}));
}

QTEST_MAIN(ClsResizeTest)
#include "ClsResizeTest.moc"
