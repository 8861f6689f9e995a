/*
 * Checks that fitBoxToDesktop turns a parented QMessageBox into a frameless window with no
 * minimize or maximize hint. The fitted box must also carry a label named boxTitle across its full
 * width at the top-left. Each data row shows the box over an 800×600 owner, then compares the
 * label's text, position and width. It also requires every other visible direct child except
 * boxEdge to start below the title line.
 */
#include "shell/services/BoxWindow.h"

#include <QLabel>
#include <QMessageBox>
#include <QtTest>

using namespace zorbatel;

// The message boxes as the desktop services show them: a title bar of their
// own, with no button a window manager could add, and their whole title in view.
class BoxWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theWholeTitleShowsAndNoDesktopButton_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("question") << "Zorbatel - intersezione"
                                  << "Vuoi uscire dal programma?";
        QTest::newRow("title longer than the text") << "Zorbatel - intersezione"
                                                    << "?";
        // Eight W characters make the title much wider than the one-word text and its buttons, so
        // this row passes only if the box is widened for its title rather than sized to its
        // content.
        QTest::newRow("long title") << QString(8, QLatin1Char('W')) + " Zorbatel - intersezione - Zorbatel 2"
                                    << "Esci";
    }
    void theWholeTitleShowsAndNoDesktopButton()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QWidget owner;
        owner.resize(800, 600);
        owner.show();
        QMessageBox box(&owner);
        box.setWindowTitle(title);
        box.setText(text);
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // The box is fitted before show() and is checked only once exposed, so the flags and
        // layout read below are those of the window actually shown.
        fitBoxToDesktop(box);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));

        const Qt::WindowFlags flags = box.windowFlags();
        QVERIFY(flags & Qt::FramelessWindowHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box.parentWidget(), &owner);

        auto *titleLine = box.findChild<QLabel *>(QStringLiteral("boxTitle"));
        QVERIFY(titleLine);
        QVERIFY(titleLine->isVisible());
        QCOMPARE(titleLine->text(), title);
        QCOMPARE(titleLine->geometry().topLeft(), QPoint(0, 0));
        QCOMPARE(titleLine->width(), box.width());
        // Strictly less than the box width: the drawn title must leave room, which for the
        // long-title row holds only when the box grew to fit it.
        QVERIFY(titleLine->fontMetrics().horizontalAdvance(title) < box.width());
        // Nothing of the box stands under its title line.
        for (QWidget *child : box.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            // Hidden children, the title line itself and boxEdge are exempt; every other visible
            // direct child must begin at or below the title line's height.
            if (child != titleLine && child->isVisible() && child->objectName() != QLatin1String("boxEdge"))
                QVERIFY2(child->geometry().top() >= titleLine->height(), qPrintable(child->objectName()));
        }
    }
};

QTEST_MAIN(BoxWindowTest)
#include "tst_box_window.moc"
