// Where the designed controls of the edition 1 exercise windows end up.

#include "tests/support/ProgramFixture.h"

#include "edition1/exercises/ExerciseNames1.h"

#include <QtTest>

#include <memory>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

using F = ProgramFixture;
namespace exercise = names::exercise;
namespace own = names::edition1;

constexpr int SunkenBorder = 2;                       // pixels
const QRect DesignArea(0, 0, 11970 / 15, 8655 / 15);  // pixels

// The key of a member of a control array, "Name(index)".
QString member(const QString &name, int index) { return QStringLiteral("%1(%2)").arg(name).arg(index); }

// The controls a child aims at or looks at; none may cover another, but the
// rules of the grid cross each other.
QStringList separateControls(const ExerciseRules &spec)
{
    QStringList keys{own::Drawing, exercise::GoOn, exercise::RightFace};
    if (spec.kind == ExerciseKind::AnswerButtons) {
        keys << own::InsideButton << own::OutsideButton << member(own::EchoBoxes, 0);
        return keys;
    }
    keys << own::InsideSymbol << own::OutsideSymbol << exercise::ColumnRule;
    for (int r = 1; r <= 5; ++r)
        keys << member(exercise::RowItems, r) << member(exercise::DropBoxes, r);
    for (int i = 0; i <= 5; ++i)
        keys << member(exercise::RowRules, i);
    return keys;
}

bool isRule(const QString &key) { return key == exercise::ColumnRule || key.startsWith(exercise::RowRules + u'('); }

QRect geometryOf(const Form &window, const QString &key)
{
    for (const Control *c : window.controls())
        if (c->key() == key && c->widget())
            return c->widget()->geometry();
    qFatal("no control %s", qPrintable(key));
}

// Every control with a place, by key, in window client coordinates.
QMap<QString, QRect> placesOf(const Form &window)
{
    QMap<QString, QRect> places;
    for (const Control *c : window.controls())
        if (QWidget *widget = c->widget())
            places[c->key()] = QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
    return places;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramFixture> f;

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<ProgramFixture>(1);
        f->values.fallback = [] { return 0.0f; };
    }
    void cleanup() { f.reset(); }

    // Slot places count from the drawing's top left, inside the border of
    // the box that shows it unscaled.
    void slotsSitOnTheDrawing_data() { F::exerciseRows(1, 10); }
    void slotsSitOnTheDrawing()
    {
        QFETCH(int, exercise);
        Form &w = f->showWindow(exercise);
        QWidget *drawing = F::control(w, own::Drawing).widget();
        const QRect inner = drawing->rect().adjusted(SunkenBorder, SunkenBorder, -SunkenBorder, -SunkenBorder);
        for (const SlotPlace &slot : f->editionObject().exercise(exercise).slotTable) {
            QWidget *box = F::control(w, exercise::Slots, slot.number).widget();
            const QString which = QStringLiteral("slot %1").arg(slot.number);
            QCOMPARE(box->parentWidget(), drawing);
            QCOMPARE(box->pos() - inner.topLeft(), QPoint(qRound(slot.left / 15.0), qRound(slot.top / 15.0)));
            QVERIFY2(inner.contains(box->geometry()), qPrintable(which));
        }
    }

    void controlsStayApartInTheDesignArea_data() { F::exerciseRows(1, 10); }
    void controlsStayApartInTheDesignArea()
    {
        QFETCH(int, exercise);
        Form &w = f->showWindow(exercise);
        for (const Control *c : w.controls())
            if (c->widget() && !c->container())
                QVERIFY2(DesignArea.contains(c->widget()->geometry()), qPrintable(c->key()));
        const QStringList keys = separateControls(f->editionObject().exercise(exercise));
        for (int i = 0; i < keys.size(); ++i)
            for (int j = i + 1; j < keys.size(); ++j)
                QVERIFY2((isRule(keys[i]) && isRule(keys[j]))
                             || !geometryOf(w, keys[i]).intersects(geometryOf(w, keys[j])),
                         qPrintable(keys[i] + QStringLiteral(" and ") + keys[j]));
    }

    // No scaling: a bigger screen gives a bigger window, not other places.
    void placesDoNotFollowTheScreen_data() { F::exerciseRows(1, 10); }
    void placesDoNotFollowTheScreen()
    {
        QFETCH(int, exercise);
        Form &w = f->showWindow(exercise);
        const QMap<QString, QRect> small = placesOf(w);
        w.close();
        f->services.screen = QSizeF(1920 * 15.0, 1080 * 15.0);
        w.show();
        QCOMPARE(w.window()->geometry(), QRect(0, 0, 1920, 1080));
        QCOMPARE(placesOf(w), small);
    }

    // A free area smaller than the design (a small screen, or large text
    // beside a panel): the whole design, smaller in proportion, never cut
    // off; every window of the program, the start and the menu included.
    void aSmallScreenShowsTheWholeDesignSmaller_data()
    {
        QTest::addColumn<int>("window");  // 0 start, 11 menu, or an exercise
        QTest::addColumn<QSize>("screen");
        for (int window : {0, 11, 1, 6})
            for (QSize screen : {QSize(600, 400), QSize(960, 400)})
                QTest::addRow("window %d, %dx%d", window, screen.width(), screen.height()) << window << screen;
    }
    void aSmallScreenShowsTheWholeDesignSmaller()
    {
        QFETCH(int, window);
        QFETCH(QSize, screen);
        Form &big = window == 0 ? f->startWindow() : window == 11 ? f->menu() : f->window(window);
        big.show();
        const QMap<QString, QRect> designed = placesOf(big);
        big.close();
        f->services.screen = QSizeF(screen) * 15.0;
        big.show();
        const QRect client = big.window()->findChild<QWidget *>(QStringLiteral("client"))->geometry();
        const double factor = std::min(double(client.width()) * 15 / big.design().width,
                                       double(client.height()) * 15 / big.design().height);
        QVERIFY(factor < 1);
        const QMap<QString, QRect> shown = placesOf(big);
        for (auto it = shown.begin(); it != shown.end(); ++it) {
            if (it.value().isEmpty() || isRule(it.key()))
                continue;
            QVERIFY2(client.contains(it.value()), qPrintable(it.key()));
            // In proportion: the design's places and sizes times one factor,
            // within the rounding of a pixel or two.
            const QRect was = designed.value(it.key());
            for (auto [now, then] : {std::pair{it.value().width(), was.width()}, {it.value().height(), was.height()}})
                QVERIFY2(std::abs(now - then * factor) <= 2, qPrintable(it.key()));
        }
        // Texts shrink with their controls.
        for (const Control *c : big.controls())
            if (c->design().font && c->widget())
                QVERIFY2(c->widget()->font().pointSizeF() < c->design().font->points, qPrintable(c->key()));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "WindowLayoutTest.moc"
