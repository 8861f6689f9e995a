/*
 * Tests the Form base through ProbeForm, a subclass that counts its Load, Opened and Resize
 * callbacks and records the key of every control that emits clicked. Fixture builds a Program over
 * RecordingServices, edition 2 and a random source, and gives it one probe form laid out in twips.
 * The tests cover placement from twips to pixels and the order of loading and showing. They also
 * cover the icon and title, unloading on close, resize callbacks, and caption escaping and plain
 * text. The rest check fallback-font boldness, array entries added at run time and handing over
 * from one form to the next.
 */
#include "edition1/Edition1.h"
#include "edition2/Edition2.h"
#include "shell/Program.h"
#include "shell/forms/Form.h"
#include "tests/support/RecordingServices.h"

#include <QAbstractButton>
#include <QAction>
#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using namespace zorbatel;
using zorbatel::testing::RecordingServices;

namespace {
// Counts Form callbacks and notes what held at Load time, so tests can check their order against
// showing the window and against another form's loading.
class ProbeForm : public Form {
public:
    using Form::Form;
    int loads = 0, openings = 0, resizes = 0;
    // Starts true, so it stays true both when Load ran while the window was visible and when Load
    // never ran.
    bool visibleAtLoad = true;
    bool otherLoadedAtLoad = false;
    // Set by a test to a form whose loaded state Load should record; when null, otherLoadedAtLoad
    // stays false.
    Form *other = nullptr;
    QStringList clicks;

protected:
    void Load() override
    {
        ++loads;
        visibleAtLoad = window()->isVisible();
        otherLoadedAtLoad = other && other->isLoaded();
    }
    void Opened() override { ++openings; }
    void Resize() override { ++resizes; }
    // Connects each control's clicked signal to append its key, such as Image1(1) for an array
    // member.
    void connectControls() override
    {
        for (Control *control : controls())
            connect(control, &Control::clicked, this, [this, control] { clicks << control->key(); });
    }
};

// Sizes and places are in twips; the tests expect 15 twips per pixel, so 6000 × 4500 becomes 400 ×
// 300 and Label1 at (1500, 300, 3000, 450) becomes (100, 20, 200, 30).
FormDesign design(const QString &name)
{
    // Inner is placed inside Panel, and mnuLanguage is an array with only index 0 designed; index
    // 1 is loaded at run time by arrayEntriesAreAddedAtRunTime.
    return {.name = name,
            .width = 6000,
            .height = 4500,
            .background = Qt::green,
            .icon = "panda",
            .controls = {
                {.kind = ControlKind::Label, .name = "Label1", .place = {1500, 300, 3000, 450}, .caption = "Esatti"},
                {.kind = ControlKind::Image, .name = "Image1", .index = 0, .place = {0, 0, 735, 735}},
                {.kind = ControlKind::Image, .name = "Image1", .index = 1, .place = {750, 0, 735, 735}},
                {.kind = ControlKind::Button, .name = "Command2", .place = {120, 3000, 1335, 975}, .caption = "avanti"},
                {.kind = ControlKind::PictureBox, .name = "Panel", .place = {3000, 1500, 1500, 1500}},
                {.kind = ControlKind::Label, .name = "Inner", .place = {150, 150, 600, 300}, .parent = "Panel"},
                {.kind = ControlKind::Line, .name = "Line1", .place = {300, 600, 300, 2400}},
                {.kind = ControlKind::MenuCommand, .name = "MenuAzzera", .caption = "Azzera conteggio         "},
                {.kind = ControlKind::Menu, .name = "mnuLanguages", .caption = "Lingua"},
                {.kind = ControlKind::MenuEntry,
                 .name = "mnuLanguage",
                 .index = 0,
                 .caption = "mnuLanguage 0",
                 .parent = "mnuLanguages"},
            }};
}

struct Fixture {
    RecordingServices services;
    RandomSource random;
    edition2::Edition2 edition;
    // Members are built in declaration order, so program can use the services, edition and random
    // source above it, and form can use program.
    Program program{edition, services, random};
    ProbeForm form{program, design("FormTest")};
};
}  // namespace

class FormsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void controlsByNameAndIndexAtTheirTwipsPlaces()
    {
        Fixture f;
        f.form.show();
        Control *label = f.form.control("Label1");
        QVERIFY(label);
        QCOMPARE(label->widget()->geometry(), QRect(100, 20, 200, 30));
        QCOMPARE(f.form.control("Image1", 1)->key(), QStringLiteral("Image1(1)"));
        QVERIFY(!f.form.control("Image1"));  // array members need their index
        QCOMPARE(f.form.control("Inner")->container(), f.form.control("Panel"));
        QCOMPARE(f.form.control("Inner")->widget()->parentWidget(), f.form.control("Panel")->widget());
        QVERIFY(!f.form.control("Line1")->hasCaption());
        QVERIFY(!f.form.control("Line1")->hasToolTip());
        QVERIFY(!f.form.control("MenuAzzera")->hasPlace());
        // The scale is the design's own width and height in twips, not a pixel size.
        QCOMPARE(f.form.scaleWidth(), 6000.0);
        QCOMPARE(f.form.scaleHeight(), 4500.0);  // the design size lies below the menu bar
    }

    void loadRunsBeforeShowingAndOpenedOncePerOpening()
    {
        Fixture f;
        f.form.show();
        QCOMPARE(f.form.loads, 1);
        // Load saw the window hidden, so it runs before the window is shown.
        QVERIFY(!f.form.visibleAtLoad);
        QCOMPARE(f.form.openings, 1);
        // Focus coming back (after a message box, say) is no new opening.
        QEvent activate(QEvent::WindowActivate);
        // Neither a WindowActivate event nor a second show() of an open form counts as an opening.
        QCoreApplication::sendEvent(f.form.window(), &activate);
        f.form.show();
        QCOMPARE(f.form.openings, 1);
        QCOMPARE(f.form.loads, 1);
    }

    // The icon comes just after the first paint, and again with every opening.
    void theIconFollowsTheFirstPaint()
    {
        Fixture f;
        for (int opening = 0; opening < 2; ++opening) {
            f.form.show();
            // Right after show() the icon is still unset; it is set only after the window has been
            // exposed.
            QVERIFY(f.form.window()->windowIcon().isNull());
            QVERIFY(QTest::qWaitForWindowExposed(f.form.window()));
            QTRY_VERIFY(!f.form.window()->windowIcon().isNull());
            QVERIFY(f.form.window()->windowIcon().availableSizes().contains(QSize(16, 16)));
            // Closing and showing again repeats the check for a second opening.
            f.form.close();
        }
    }

    // A window manager fits the window to the program's state; the place and
    // size the code set stay for a window system without one.
    void windowsAskTheDesktopForTheirState_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<Qt::WindowState>("state");
        QTest::newRow("edition 1: maximized") << 1 << Qt::WindowMaximized;
        QTest::newRow("edition 2: full screen") << 2 << Qt::WindowFullScreen;
    }
    void windowsAskTheDesktopForTheirState()
    {
        QFETCH(int, edition);
        QFETCH(Qt::WindowState, state);
        RecordingServices services;
        RandomSource random;
        std::unique_ptr<Edition> own;
        if (edition == 1)
            own = std::make_unique<edition1::Edition1>();
        else
            own = std::make_unique<edition2::Edition2>();
        Program program(*own, services, random);
        ProbeForm form(program, design("FormTest"));
        form.show();
        QCOMPARE(form.window()->windowState(), state);
        // 400 × 300 is the 6000 × 4500 twips design, with the menu bar's height added to the
        // window.
        const QRect designed(0, 0, 400, 300 + form.window()->findChild<QMenuBar *>()->sizeHint().height());
        QCOMPARE(form.window()->geometry(), designed);
    }

    // Every window shows the program's title, whatever its caption, so the
    // desktop keeps the windows as one program; assistive tools read the
    // window's own accessible name instead.
    void everyWindowShowsTheProgramTitle()
    {
        Fixture f;
        f.services.title = QStringLiteral("zorbatel2");
        // A second form on the same Program, whose caption is then changed.
        ProbeForm other(f.program, design("FormOther"));
        f.form.show();
        other.show();
        other.setCaption(QStringLiteral("Menu"));
        for (Form *form : {static_cast<Form *>(&f.form), static_cast<Form *>(&other)}) {
            QCOMPARE(form->window()->windowTitle(), QStringLiteral("zorbatel2"));
            QCOMPARE(form->window()->windowRole(), QStringLiteral("zorbatel2"));
        }
        // caption() keeps the value that was set, although neither window title shows it.
        QCOMPARE(other.caption(), QStringLiteral("Menu"));
    }

    void closingDropsControlsButKeepsTheWindowObject()
    {
        Fixture f;
        f.form.show();
        // QPointer turns null once the widget is deleted, which shows that close destroys the
        // control's widget.
        QPointer<QWidget> labelWidget = f.form.control("Label1")->widget();
        f.form.control("Label1")->setCaption("changed");
        f.form.close();
        QVERIFY(!f.form.isLoaded());
        QVERIFY(!f.form.control("Label1"));
        QVERIFY(f.program.loadedForms().empty());
        // The widget is gone only after deferred deletions are processed, so it is removed by a
        // deferred delete rather than at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(labelWidget.isNull());
        f.form.show();
        // The caption set before closing is lost: reloading rebuilds the controls from the design.
        QCOMPARE(f.form.control("Label1")->caption(), QStringLiteral("Esatti"));  // designed value again
        QCOMPARE(f.form.loads, 2);
        QCOMPARE(f.form.openings, 2);
    }

    void resizeRunsOnlyWhenTheInnerSizeChanges()
    {
        Fixture f;
        f.form.show();
        const int before = f.form.resizes;
        // Setting the same width changes nothing, so Resize does not run.
        f.form.setWidth(f.form.width());
        QCOMPARE(f.form.resizes, before);
        f.form.setHeight(9000);
        QCOMPARE(f.form.resizes, before + 1);
        // Moving the window changes no inner size, so the count stays where it was.
        f.form.setTop(300);
        QCOMPARE(f.form.resizes, before + 1);
    }

    void menuCommandsAndButtonsReachTheWindow()
    {
        Fixture f;
        f.form.show();
        f.form.control("MenuAzzera")->action()->trigger();
        QTest::mouseClick(f.form.control("Command2")->widget(), Qt::LeftButton);
        // A click on a disabled button is not recorded, so the list holds only the menu command
        // and the first click.
        f.form.control("Command2")->setEnabled(false);
        QTest::mouseClick(f.form.control("Command2")->widget(), Qt::LeftButton);
        QCOMPARE(f.form.clicks, (QStringList{"MenuAzzera", "Command2"}));
    }

    void textFromOutsideIsShownAsPlainText()
    {
        Fixture f;
        f.form.show();
        // Rich-text markup that must be shown literally.
        const QString markup = QStringLiteral("<b>bold</b> & <img src=x>");
        Control *label = f.form.control("Label1");
        label->setCaption(markup);
        auto *widget = qobject_cast<QLabel *>(label->widget());
        QCOMPARE(widget->textFormat(), Qt::PlainText);
        QCOMPARE(widget->text(), markup);
        label->setToolTip(markup);
        QCOMPARE(label->toolTip(), markup);
        // toolTip() returns the text as set, while the widget's tooltip does not hold the raw <b>
        // tag.
        QVERIFY(!widget->toolTip().contains(QStringLiteral("<b>")));
    }

    // A bold design caption in letters its family lacks is not drawn in the
    // fallback family's bold: no letter of it comes from a bold face other
    // than the design family's own.
    void lettersFromAFallbackFamilyAreNotBold_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("bold");  // as designed: the family has every letter
        QTest::newRow("Italian") << QStringLiteral("01 settembre 2003") << true;
        QTest::newRow("Greek") << QStringLiteral("Ξεκινάμε") << false;
        QTest::newRow("Greek date") << QStringLiteral("01 Σεπτεμβρίου 2003") << false;
        QTest::newRow("Russian") << QStringLiteral("Начать") << false;
    }

    void lettersFromAFallbackFamilyAreNotBold()
    {
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        Fixture f;
        FormDesign comic = design("FormComic");
        // The first control, Label1, gets a design font in a named family at 20.25 points.
        comic.controls.front().font = FontDesign{QStringLiteral("Comic Sans MS"), 20.25};
        ProbeForm form(f.program, comic);
        form.show();
        Control *label = form.control("Label1");
        label->setCaption(caption);
        const QFont font = label->widget()->font();
        // Bold stays on only when the family has every letter of the caption, as the table's bold
        // column says.
        QCOMPARE(font.bold(), bold);
        QTextLayout layout(caption, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        // Each glyph run must come from a face lighter than DemiBold, unless it comes from the one
        // family name the check accepts as bold.
        for (const QGlyphRun &run : layout.glyphRuns())
            QVERIFY2(run.rawFont().weight() < QFont::DemiBold || run.rawFont().familyName() == "Comic Neue",
                     qPrintable(run.rawFont().familyName() + " " + run.rawFont().styleName()));
        // Latin letters turn bold back on, so the choice is made again on each caption change.
        label->setCaption(QStringLiteral("Avvio"));
        QVERIFY(label->widget()->font().bold());
    }

    void ampersandsInCaptionsAreNoShortcutMarks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("button") << "Command2";
        QTest::newRow("menu command") << "MenuAzzera";
        QTest::newRow("menu") << "mnuLanguages";
    }
    void ampersandsInCaptionsAreNoShortcutMarks()
    {
        QFETCH(QString, name);
        Fixture f;
        f.form.show();
        Control *control = f.form.control(name);
        // Each ampersand is doubled in the shown text so none marks a shortcut, while caption()
        // returns the text as set.
        control->setCaption(QStringLiteral("Rock & Roll &Esci"));
        QCOMPARE(control->caption(), QStringLiteral("Rock & Roll &Esci"));
        // Menu controls show their text through an action, buttons through their widget.
        const QString shown =
            control->action() ? control->action()->text() : qobject_cast<QAbstractButton *>(control->widget())->text();
        QCOMPARE(shown, QStringLiteral("Rock && Roll &&Esci"));
    }

    void arrayEntriesAreAddedAtRunTime()
    {
        Fixture f;
        f.form.show();
        // Index 1 is added next to index 0, takes over its caption and is visible at once.
        Control *entry = f.form.loadArrayEntry("mnuLanguage", 1);
        QVERIFY(entry);
        QCOMPARE(entry->caption(), QStringLiteral("mnuLanguage 0"));
        QVERIFY(entry->isVisible());
        // Loading an index that exists, or an array absent from the design, returns null.
        QVERIFY(!f.form.loadArrayEntry("mnuLanguage", 1));  // exists already
        QVERIFY(!f.form.loadArrayEntry("NoSuchArray", 1));
        const auto &order = f.form.controls();
        const auto at = std::find(order.begin(), order.end(), f.form.control("mnuLanguage", 0));
        // The new entry comes right after index 0 in the form's control order.
        QCOMPARE(*(at + 1), entry);
        QSignalSpy clicked(entry, &Control::clicked);
        entry->action()->trigger();
        QCOMPARE(clicked.size(), 1);
    }

    void passingShowsTheNextWindowBeforeClosingTheOld()
    {
        Fixture f;
        ProbeForm next(f.program, design("FormNext"));
        next.other = &f.form;
        f.form.show();
        // passTo loads and shows next before closing the current form, so next's Load still sees
        // the old form loaded.
        f.program.passTo(next, f.form);
        QVERIFY(next.otherLoadedAtLoad);
        QVERIFY(next.isLoaded());
        QVERIFY(!f.form.isLoaded());
        QCOMPARE(f.program.loadedForms(), std::vector<Form *>{&next});
    }

    void placesFollowRealNumbersWithoutGapsOrOverlaps()
    {
        Fixture f;
        f.form.show();
        Control *left = f.form.control("Image1", 0);
        Control *right = f.form.control("Image1", 1);
        // Index 2 (width) of the left image and index 0 (left) of the right one are set; 750 ×
        // 1.37 = 1027.5 twips, kept unrounded.
        left->setPlaceValue(2, 750 * 1.37);
        right->setPlaceValue(0, 750 * 1.37);
        QCOMPARE(left->placeValue(2), 1027.5);
        // 1027.5 twips is 68.5 pixels; however it is rounded, the left image must end exactly one
        // pixel before the right one begins.
        QCOMPARE(left->widget()->geometry().right() + 1, right->widget()->geometry().left());
        // A menu command has no place, so setting a place value on it fails.
        QVERIFY(!f.form.control("MenuAzzera")->setPlaceValue(0, 10));
    }
};

QTEST_MAIN(FormsTest)
#include "tst_forms.moc"
