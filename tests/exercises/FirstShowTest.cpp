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

// The windows of both editions cover the screen: they appear at that size,
// never at another one first (edition 2's at the three quarters they are
// first sized to) and then grow.
class FirstShowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void windowsAppearCoveringTheScreen_data()
    {
        // The start window, the menu window, or an exercise.
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("start");
        QTest::addColumn<int>("exercise");
        for (int edition : {1, 2}) {
            QTest::addRow("edition %d, start", edition) << edition << true << 0;
            QTest::addRow("edition %d, menu", edition) << edition << false << 0;
            QTest::addRow("edition %d, answer window", edition) << edition << false << 1;
            QTest::addRow("edition %d, drag window", edition) << edition << false << 6;
        }
    }

    void windowsAppearCoveringTheScreen()
    {
        QFETCH(int, edition);
        QFETCH(bool, start);
        QFETCH(int, exercise);
        ProgramFixture f(edition);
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
