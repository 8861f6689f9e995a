// What reaches a drag-and-drop window of either edition from outside its
// symbols: drags from other programs, drops on other controls, drops of
// other controls, and a finger on a touch screen.

#include "tests/support/ProgramFixture.h"

#include "edition2/exercises/ExerciseNames2.h"
#include "shell/forms/widgets/PictureView.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPointingDevice>
#include <QStandardPaths>
#include <QUrl>

#include <memory>

using namespace zorbatel;
using namespace zorbatel::testing;
using F = ProgramFixture;

namespace {

// The question asked: region codes of rows 1..5.
QList<int> codes(int edition) { return edition == 1 ? QList<int>{1, 0, 0, 1, 1} : QList<int>{1, 3, 0, 2, 1}; }

Form &openTable(F &f) { return f.open(6, f.rows(codes(f.edition()))); }

// The symbol that row 1 asks for.
Control &rightSymbol(const F &f, const Form &form) { return f.symbol(form, codes(f.edition()).front()); }

// A control of the table's window by what it is to a child ("symbol 2" by
// its region code).
Control &part(const F &f, const Form &form, const QString &what)
{
    const int rowOne = codes(f.edition()).front();
    if (what.startsWith("symbol "))
        return f.symbol(form, what.mid(7).toInt());
    if (what == "drawing")
        return f.drawing(form);
    if (what == "row item")
        return F::control(form, names::exercise::RowItems, 1);
    if (what == "the row's item on the drawing")
        return F::control(form, names::exercise::Slots, 5 * rowOne + 1);
    if (what == "face")
        return F::control(form, names::exercise::RightFace);
    if (what == "avanti")
        return F::control(form, names::exercise::GoOn);
    if (what == "scoreboard")
        return F::control(form, names::edition2::ScorePanel);
    if (what == "another drop box")
        return F::box(form, 2);
    if (what == "another symbol")
        return f.symbol(form, (rowOne + 1) % f.regionCount());
    qFatal("no part %s", qPrintable(what));
}

// Rows "edition e, <part>" for these parts.
void addPartRows(const char *column, const QStringList &shared, const QStringList &edition2Only = {})
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<QString>(column);
    for (int edition : {1, 2})
        for (const QString &what : edition == 1 ? shared : shared + edition2Only)
            QTest::addRow("edition %d, %s", edition, qPrintable(what)) << edition << what;
}

// Nothing scored, nothing played, the table as the question left it.
bool untouched(const F &f, const Form &form)
{
    return f.score(form).correct() == 0 && f.score(form).wrong() == 0 && f.services.sounds.isEmpty()
        && f.facesAsDesigned(form) && f.boxesEmptyAndOpen(form) && f.rowCodes(form) == codes(f.edition());
}

std::unique_ptr<QMimeData> foreignData(const QString &kind, const QString &symbolKey)
{
    auto data = std::make_unique<QMimeData>();
    if (kind == QLatin1String("file"))
        data->setUrls({QUrl::fromLocalFile(QStringLiteral("/home/child/drawing.png"))});
    else if (kind == QLatin1String("text"))
        data->setText(symbolKey);
    else
        data->setData(QLatin1String(PictureView::SymbolMimeType), symbolKey.toUtf8());
    return data;
}

// Drag events start accepted here, so that only a refusal clears them.
// A drag that enters arrives through the application, as from the desktop.
bool enterAccepted(QWidget *target, QDragEnterEvent &&event)
{
    event.accept();
    QCoreApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// Qt hands moves and drops only to a widget that took the drag's entry; the
// box must refuse them by itself as well, so they go to it directly.
bool acceptedByTheBox(QWidget *target, QDropEvent &&event)
{
    event.accept();
    static_cast<QObject *>(target)->event(&event);
    return event.isAccepted();
}

}  // namespace

class DropBoxEventsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void onlyTheDropBoxesTakeDrops_data() { F::addEditionRows(); }
    void onlyTheDropBoxesTakeDrops()
    {
        QFETCH(int, edition);
        F f(edition);
        Form &form = f.open(6);
        QVERIFY(!form.window()->acceptDrops());
        QStringList takers;
        for (const Control *c : form.controls())
            if (c->widget() && c->widget()->acceptDrops())
                takers << c->key();
        QStringList boxes;
        for (int row = 1; row <= 5; ++row)
            boxes << F::box(form, row).key();
        QCOMPARE(takers, boxes);
    }

    void foreignDragIsRefused_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("kind");
        for (int edition : {1, 2}) {
            QTest::addRow("edition %d, a file from a file manager", edition) << edition << QStringLiteral("file");
            QTest::addRow("edition %d, text", edition) << edition << QStringLiteral("text");
            QTest::addRow("edition %d, our symbol type from no widget", edition) << edition << QStringLiteral("symbol");
        }
    }
    void foreignDragIsRefused()
    {
        QFETCH(int, edition);
        QFETCH(QString, kind);
        F f(edition);
        Form &form = openTable(f);
        QWidget *box = F::box(form, 1).widget();
        const auto data = foreignData(kind, f.symbol(form, 1).key());
        const QPoint centre = box->rect().center();
        const auto actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

        QVERIFY(!enterAccepted(box, QDragEnterEvent(centre, actions, data.get(), Qt::LeftButton, Qt::NoModifier)));
        QVERIFY(!acceptedByTheBox(box, QDragMoveEvent(centre, actions, data.get(), Qt::LeftButton, Qt::NoModifier)));
        QVERIFY(!acceptedByTheBox(box, QDropEvent(centre, actions, data.get(), Qt::NoButton, Qt::NoModifier)));
        QVERIFY(untouched(f, form));
    }

    void dropOnAnythingButADropBoxDoesNothing_data()
    {
        addPartRows("target",
                    {"drawing", "row item", "the row's item on the drawing", "face", "another symbol", "avanti"},
                    {"scoreboard"});
    }
    void dropOnAnythingButADropBoxDoesNothing()
    {
        QFETCH(int, edition);
        QFETCH(QString, target);
        F f(edition);
        Form &form = openTable(f);

        F::drop(part(f, form, target), rightSymbol(f, form));

        QVERIFY(untouched(f, form));
    }

    void dropOfAnythingButASymbolDoesNothing_data()
    {
        addPartRows("source", {"drawing", "row item", "another drop box", "face"});
    }
    void dropOfAnythingButASymbolDoesNothing()
    {
        QFETCH(int, edition);
        QFETCH(QString, source);
        F f(edition);
        Form &form = openTable(f);

        for (int row = 1; row <= 5; ++row)
            F::drop(F::box(form, row), part(f, form, source));

        QVERIFY(untouched(f, form));
    }

    // Qt turns an unhandled touch into mouse events; a finger sliding from a
    // symbol must start the same drag as the mouse does.
    void fingerStartsADragOnlyOnASymbol_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("drags");
        for (int edition : {1, 2}) {
            for (int code = 0; code < (edition == 1 ? 2 : 4); ++code)
                QTest::addRow("edition %d, symbol %d", edition, code)
                    << edition << QStringLiteral("symbol %1").arg(code) << true;
            QTest::addRow("edition %d, row item", edition) << edition << QStringLiteral("row item") << false;
            QTest::addRow("edition %d, drop box", edition) << edition << QStringLiteral("another drop box") << false;
        }
    }
    void fingerStartsADragOnlyOnASymbol()
    {
        QFETCH(int, edition);
        QFETCH(QString, control);
        QFETCH(bool, drags);
        F f(edition);
        Form &form = openTable(f);
        QWidget *widget = part(f, form, control).widget();
        QWidget *window = form.window();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());

        // Events are not processed between the touches: the finished drag
        // object is deleted later, so it is still there to be looked at.
        QPoint point = widget->mapTo(window, widget->rect().center());
        QTest::touchEvent(window, screen.get(), false).press(0, point, window).commit(false);
        for (int step = 0; step < 8; ++step) {
            point += QPoint(-5, -5);
            QTest::touchEvent(window, screen.get(), false).move(0, point, window).commit(false);
        }
        int symbolDrags = 0;
        for (const QDrag *drag : widget->findChildren<QDrag *>())
            if (drag->source() == widget && drag->mimeData()->hasFormat(QLatin1String(PictureView::SymbolMimeType)))
                ++symbolDrags;
        QTest::touchEvent(window, screen.get()).release(0, point, window);

        QCOMPARE(symbolDrags, drags ? 1 : 0);
        QVERIFY(untouched(f, form));
    }
};

QTEST_MAIN(DropBoxEventsTest)
#include "DropBoxEventsTest.moc"
