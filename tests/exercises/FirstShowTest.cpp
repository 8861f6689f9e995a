#include "tests/support/ProgramFixture.h"

#include <QtTest>

#include <optional>

using namespace zorbatel;
using zorbatel::testing::ProgramFixture;

namespace {

// The place of the window shown first, at the moment it is shown.
class PlaceAtShow : public QObject {
public:
    std::optional<QRect> place;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && !place) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow())
                place = widget->geometry();
        }
        return false;
    }
};

}  // namespace

// Edition 2's windows cover the screen: they appear at that size, never at
// the three quarters they are first sized to and then grow.
class FirstShowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void windowsAppearCoveringTheScreen_data()
    {
        // The start window, the menu window, or an exercise.
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("exercise");
        QTest::newRow("start") << true << 0;
        QTest::newRow("menu") << false << 0;
        QTest::newRow("answer window") << false << 1;
        QTest::newRow("drag window") << false << 6;
    }

    void windowsAppearCoveringTheScreen()
    {
        QFETCH(bool, start);
        QFETCH(int, exercise);
        ProgramFixture f;
        const QRect screen(QPoint(0, 0), (f.services.screen / Control::TwipsPerPixel).toSize());
        PlaceAtShow spy;
        qApp->installEventFilter(&spy);
        Form &form = exercise ? f.open(exercise) : start ? f.startWindow() : f.menu();
        if (!exercise)
            form.show();
        qApp->removeEventFilter(&spy);
        QVERIFY(spy.place);
        QCOMPARE(*spy.place, screen);
        QCOMPARE(form.window()->geometry(), screen);
    }
};

QTEST_MAIN(FirstShowTest)
#include "FirstShowTest.moc"
