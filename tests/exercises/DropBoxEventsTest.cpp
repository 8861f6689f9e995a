// What reaches a drag-and-drop window of edition 2 from outside its four
// symbols: drags from other programs, drops on other controls, drops of
// other controls, and a finger on a touch screen.

#include "DragWindowDriver.h"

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
using D = DragWindowDriver;

namespace {

const QList<int> Codes{1, 3, 0, 2, 1};

// Nothing scored, nothing played, the table as the question left it.
bool untouched(ProgramFixture &f, Form &form)
{
    return f.score(form).correct() == 0 && f.score(form).wrong() == 0 && f.services.sounds.isEmpty() && f.smiling(form)
        && D::boxesEmptyAndOpen(form) && D::shownCodes(form);
}

std::unique_ptr<QMimeData> foreignData(const QString &kind)
{
    auto data = std::make_unique<QMimeData>();
    if (kind == QLatin1String("file"))
        data->setUrls({QUrl::fromLocalFile(QStringLiteral("/home/child/drawing.png"))});
    else if (kind == QLatin1String("text"))
        data->setText(QStringLiteral("Image1(1)"));
    else
        data->setData(QLatin1String(PictureView::SymbolMimeType), QByteArrayLiteral("Image1(1)"));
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

    void onlyTheDropBoxesTakeDrops()
    {
        ProgramFixture f;
        Form &form = f.open(6);
        QVERIFY(!form.window()->acceptDrops());
        QStringList takers;
        for (const Control *c : form.controls())
            if (c->widget() && c->widget()->acceptDrops())
                takers << c->key();
        QCOMPARE(takers,
                 (QStringList{QStringLiteral("Image3(1)"), QStringLiteral("Image3(2)"), QStringLiteral("Image3(3)"),
                              QStringLiteral("Image3(4)"), QStringLiteral("Image3(5)")}));
    }

    void foreignDragIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file from a file manager") << QStringLiteral("file");
        QTest::newRow("text") << QStringLiteral("text");
        QTest::newRow("our symbol type from no widget") << QStringLiteral("symbol");
    }

    void foreignDragIsRefused()
    {
        QFETCH(QString, kind);
        ProgramFixture f;
        Form &form = f.open(6, D::rows(Codes));
        QWidget *box = D::box(form, 1).widget();
        const auto data = foreignData(kind);
        const QPoint centre = box->rect().center();
        const auto actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

        QVERIFY(!enterAccepted(box, QDragEnterEvent(centre, actions, data.get(), Qt::LeftButton, Qt::NoModifier)));
        QVERIFY(!acceptedByTheBox(box, QDragMoveEvent(centre, actions, data.get(), Qt::LeftButton, Qt::NoModifier)));
        QVERIFY(!acceptedByTheBox(box, QDropEvent(centre, actions, data.get(), Qt::NoButton, Qt::NoModifier)));
        QVERIFY(untouched(f, form));
    }

    void dropOnAnythingButADropBoxDoesNothing_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("index");
        QTest::newRow("drawing") << QStringLiteral("Image2") << -1;
        QTest::newRow("row item cell") << QStringLiteral("Picture2") << 1;
        QTest::newRow("the row's item on the drawing") << QStringLiteral("PictureDentro") << 5 * Codes[0] + 1;
        QTest::newRow("scoreboard") << QStringLiteral("PicturesattiErrati") << -1;
        QTest::newRow("face") << QStringLiteral("ComandoIconaSi") << -1;
        QTest::newRow("another symbol") << QStringLiteral("Image1") << 2;
        QTest::newRow("avanti") << QStringLiteral("Command2") << -1;
    }

    void dropOnAnythingButADropBoxDoesNothing()
    {
        QFETCH(QString, target);
        QFETCH(int, index);
        ProgramFixture f;
        Form &form = f.open(6, D::rows(Codes));

        f.drop(f.control(form, target, index), D::symbol(form, Codes[0]));

        QVERIFY(untouched(f, form));
    }

    void dropOfAnythingButASymbolDoesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("index");
        QTest::newRow("drawing") << QStringLiteral("Image2") << -1;
        QTest::newRow("row item cell") << QStringLiteral("Picture2") << 1;
        QTest::newRow("another drop box") << QStringLiteral("Image3") << 2;
        QTest::newRow("face") << QStringLiteral("ComandoIconaSi") << -1;
    }

    void dropOfAnythingButASymbolDoesNothing()
    {
        QFETCH(QString, source);
        QFETCH(int, index);
        ProgramFixture f;
        Form &form = f.open(6, D::rows(Codes));

        for (int row = 1; row <= D::Rows; ++row)
            f.drop(D::box(form, row), f.control(form, source, index));

        QVERIFY(untouched(f, form));
    }

    // Qt turns an unhandled touch into mouse events; a finger sliding from a
    // symbol must start the same drag as the mouse does.
    void fingerStartsADragOnlyOnASymbol_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("drags");
        for (int code = 0; code < 4; ++code)
            QTest::addRow("symbol %d", code) << QStringLiteral("Image1") << code << true;
        QTest::newRow("row item cell") << QStringLiteral("Picture2") << 1 << false;
        QTest::newRow("drop box") << QStringLiteral("Image3") << 1 << false;
    }

    void fingerStartsADragOnlyOnASymbol()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(bool, drags);
        ProgramFixture f;
        Form &form = f.open(6, D::rows(Codes));
        QWidget *widget = f.control(form, control, index).widget();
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
