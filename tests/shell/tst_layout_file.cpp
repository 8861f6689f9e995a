/*
 * Checks the text that says where the named controls of shown windows sit on screen, and the file
 * that keeps that text current. The first test builds a window with a menu bar, an open popup
 * menu, nested widgets, a hidden label and an embedded dialog. It then splits
 * LayoutFile::describeScreen() into lines and looks for "window <name> x y w h" per window and
 * "control <window> <control> x y w h" per named control, in screen coordinates. A " cut" is
 * appended when the window itself trims the control. The second test points a LayoutFile at a
 * temporary path and polls that file as a button moves and its window hides.
 */
#include "shell/services/LayoutFile.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace zorbatel;

namespace {

// Returns an empty array when the file cannot be opened, so in theFileFollowsTheWindows a missing
// file and an emptied one compare the same.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds an expected line, e.g. line("window", "box", 400, 300, 200, 100) gives "window box 400
// 300 200 100"; for a control, the window and control names come in as one space-separated string.
QByteArray line(const char *kind, const char *names, int x, int y, int w, int h)
{
    return QByteArray(kind) + ' ' + names + ' ' + QByteArray::number(x) + ' ' + QByteArray::number(y) + ' '
        + QByteArray::number(w) + ' ' + QByteArray::number(h);
}

// Formats a window's geometry as "x y w h", the tail of a window line, for windows whose place the
// platform chooses, such as the popup menu.
QByteArray onScreenOf(const QWidget &window)
{
    const QRect place = window.geometry();
    return QByteArray::number(place.x()) + ' ' + QByteArray::number(place.y()) + ' ' + QByteArray::number(place.width())
        + ' ' + QByteArray::number(place.height());
}

QLabel *namedLabel(QWidget *parent, const char *name, const QRect &place)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(place);
    return label;
}

}  // namespace

// The file that tells tools where the controls of the windows on screen are.
class LayoutFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void namedControlsOfShownWindowsAreListedOnTheScreen()
    {
        QWidget window;
        window.setObjectName(QStringLiteral("FormMenu"));
        window.setGeometry(100, 50, 800, 600);
        auto *bar = new QMenuBar(&window);
        // Keeps the bar inside the window, so its actions have geometry relative to the window and
        // can be listed as controls.
        bar->setNativeMenuBar(false);
        bar->setGeometry(0, 0, 800, 24);
        bar->addAction(QStringLiteral("Esci"))->setObjectName(QStringLiteral("mnuEsci"));
        bar->addAction(QStringLiteral("?"));  // nameless: not listed
        // A menu of the bar, open: a window of its own, told once.
        QMenu *languages = bar->addMenu(QStringLiteral("Lingua"));
        languages->setObjectName(QStringLiteral("mnuLanguages"));
        languages->addAction(QStringLiteral("English"))->setObjectName(QStringLiteral("mnuLanguage(0)"));
        auto *client = new QWidget(&window);
        client->setGeometry(0, 24, 800, 576);
        auto *button = new QPushButton(QStringLiteral("ZORBATEL 1"), client);
        button->setObjectName(QStringLiteral("Command2"));
        button->setGeometry(10, 20, 200, 60);
        namedLabel(client, "PictureDentro(3)", {300, 40, 50, 50});
        // Partly outside its parent and its window, which cut it off.
        namedLabel(client, "EtichettaErrati", {700, 550, 200, 100});
        // Partly outside its parent alone: in its window.
        auto *panel = new QWidget(client);
        panel->setGeometry(0, 400, 100, 100);
        namedLabel(panel, "EtichettaEsatti", {50, 50, 100, 100});
        namedLabel(client, "Hidden", {0, 0, 10, 10})->hide();
        (new QLabel(client))->setObjectName(QStringLiteral("qt_inner"));
        // A box drawn inside the window is a window of its own here.
        auto *box = new QDialog(&window);
        // Qt::Widget turns the dialog into a child drawn inside the window, yet the listing is
        // expected to give it a window line of its own, with its button listed under "box" and
        // never under FormMenu.
        box->setWindowFlags(Qt::Widget);
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(300, 250, 200, 100);
        auto *yes = new QPushButton(QStringLiteral("Sì"), box);
        yes->setObjectName(QStringLiteral("boxYes"));
        yes->setGeometry(10, 60, 80, 30);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Opening the popup makes a separate top-level window, which the listing must report
        // exactly once.
        languages->popup(QPoint(100, 74));
        QVERIFY(QTest::qWaitForWindowExposed(languages));

        const QList<QByteArray> lines = LayoutFile::describeScreen().split('\n');
        QVERIFY2(lines.contains(line("window", "FormMenu", 100, 50, 800, 600)), LayoutFile::describeScreen());
        // The client starts 24 below the window's top, so Command2 at (10,20) lands at (100+10,
        // 50+24+20) = (110, 94).
        QVERIFY(lines.contains(line("control", "FormMenu Command2", 110, 94, 200, 60)));
        QVERIFY(lines.contains(line("control", "FormMenu PictureDentro(3)", 400, 114, 50, 50)));
        // Clipped to the client's 800x576: width 800-700 = 100, height 576-550 = 26, placed at
        // (100+700, 50+24+550) = (800, 624).
        QVERIFY(lines.contains(line("control", "FormMenu EtichettaErrati", 800, 624, 100, 26) + " cut"));
        // The panel at client (0,400) trims the 100x100 label to 50x50 at client (50,450), screen
        // (150, 524); the window does not trim it, so no " cut" follows.
        QVERIFY(lines.contains(line("control", "FormMenu EtichettaEsatti", 150, 524, 50, 50)));
        const QRect esci = bar->actionGeometry(bar->actions().first());
        // The action's rectangle is relative to the bar, which sits at the window's origin, so
        // only the window's (100,50) is added.
        QVERIFY(lines.contains(
            line("control", "FormMenu mnuEsci", 100 + esci.x(), 50 + esci.y(), esci.width(), esci.height())));
        QVERIFY(lines.contains(line("window", "box", 400, 300, 200, 100)));
        QVERIFY(lines.contains(line("control", "box boxYes", 410, 360, 80, 30)));
        QCOMPARE(lines.count("window mnuLanguages " + onScreenOf(*languages)), 1);
        QCOMPARE(
            std::count_if(lines.begin(), lines.end(), [](const QByteArray &l) { return l.contains("mnuLanguage(0)"); }),
            1);
        for (const QByteArray &l : lines) {
            // Hidden widgets, widgets named with the qt_ prefix, and the dialog's button under the
            // outer window must not appear anywhere.
            QVERIFY2(!l.contains("Hidden") && !l.contains("qt_") && !l.contains("FormMenu boxYes"), l);
            QVERIFY2(l.isEmpty()
                         || l.split(' ').size()
                             == (l.startsWith("window")   ? 6
                                     : l.endsWith(" cut") ? 8
                                                          : 7),
                     l);
        }
    }

    // The file is replaced as windows and controls come, move and go.
    void theFileFollowsTheWindows()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("layout"));
        // From here on the file at path is expected to follow the screen; the checks poll with
        // QTRY_ rather than read once, leaving time for the file to be rewritten after each
        // change.
        LayoutFile file(path);
        QWidget window;
        window.setObjectName(QStringLiteral("FormAvvio"));
        window.setGeometry(0, 0, 640, 480);
        auto *button = new QPushButton(&window);
        button->setObjectName(QStringLiteral("BottoneAvvio"));
        button->setGeometry(10, 10, 100, 40);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The window manager may place the window away from (0,0), so expected positions start
        // from where the window actually landed.
        const QPoint at = window.mapToGlobal(QPoint());
        QTRY_VERIFY2(
            readAll(path).contains(line("control", "FormAvvio BottoneAvvio", at.x() + 10, at.y() + 10, 100, 40)),
            readAll(path));
        button->setGeometry(20, 30, 120, 50);
        QTRY_VERIFY(
            readAll(path).contains(line("control", "FormAvvio BottoneAvvio", at.x() + 20, at.y() + 30, 120, 50)));
        window.hide();
        // With no window shown the content must be empty; readAll also gives empty if the file has
        // been removed.
        QTRY_COMPARE(readAll(path), QByteArray());
    }
};

QTEST_MAIN(LayoutFileTest)
#include "tst_layout_file.moc"
