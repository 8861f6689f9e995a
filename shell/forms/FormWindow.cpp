#include "FormWindow.h"

#include "Form.h"
#include "widgets/AccessibleViews.h"
#include "widgets/FocusRing.h"
#include "widgets/MenuBarStyle.h"
#include "widgets/NoticeView.h"

#include "assets/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

#include <algorithm>

namespace zorbatel {

FormWindow::FormWindow(Form &form, bool withMenuBar, const QString &programTitle)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form)
{
    setObjectName(form.name());
    setWindowTitle(programTitle);
    setWindowRole(programTitle);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (withMenuBar) {
        registerAccessibleViews();
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        // The menu bar keeps the desktop's colours: its text must stay
        // readable on every background colour of the window.
        QPalette palette = menuBar_->palette();
        const QPalette desktop = QApplication::palette(menuBar_);
        for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText})
            palette.setColor(role, desktop.color(role));  // set colours are kept, not inherited
        menuBar_->setPalette(palette);
        menuBar_->setAutoFillBackground(true);
        auto *style = new MenuBarStyle;
        style->setParent(menuBar_);
        menuBar_->setStyle(style);
        // A command chosen from the keyboard gives the focus back to the
        // control that had it; the mouse's choice never took it.
        connect(menuBar_, &QMenuBar::triggered, this, &FormWindow::leaveMenuBar);
        menuBar_->installEventFilter(this);
    }
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    new FocusRing(client_);
    notice_ = new NoticeView(client_);
}

void FormWindow::announce(const QString &sentence) { notice_->say(sentence); }

int FormWindow::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::layoutChildren()
{
    const int menuHeight = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
}

void FormWindow::enterMenuBar()
{
    if (!menuBar_ || menuBar_->hasFocus())
        return;
    const QList<QAction *> entries = menuBar_->actions();
    const auto first = std::find_if(entries.begin(), entries.end(),
                                    [](const QAction *a) { return a->isVisible() && !a->isSeparator(); });
    if (first == entries.end())
        return;
    focusBeforeMenuBar_ = focusWidget();
    menuBar_->setFocus(Qt::MenuBarFocusReason);
    menuBar_->setActiveAction(*first);
}

void FormWindow::leaveMenuBar()
{
    if (!menuBar_ || !menuBar_->hasFocus())
        return;
    menuBar_->setActiveAction(nullptr);
    if (focusBeforeMenuBar_)
        focusBeforeMenuBar_->setFocus(Qt::MenuBarFocusReason);
    else
        focusNextPrevChild(true);
}

QWidget *FormWindow::focusOutsideMenuBar() const
{
    return menuBar_ && menuBar_->hasFocus() ? focusBeforeMenuBar_.data() : focusWidget();
}

void FormWindow::setIconAfterFirstPaint(QString picture) { pendingIcon_ = std::move(picture); }

void FormWindow::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (pendingIcon_.isEmpty())
        return;
    QMetaObject::invokeMethod(
        this, [this, picture = std::exchange(pendingIcon_, {})] { setWindowIcon(assets::icon(picture)); },
        Qt::QueuedConnection);
}

void FormWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
    form_.windowResized(size());
}

void FormWindow::closeEvent(QCloseEvent *event)
{
    // The windows have no close box: they are left through their own buttons
    // and questions, so a close request from the desktop changes nothing.
    if (event->spontaneous())
        event->ignore();
    else
        QWidget::closeEvent(event);
}

void FormWindow::keyPressEvent(QKeyEvent *event)
{
    if (!form_.keyPressed(event))
        QWidget::keyPressEvent(event);
}

// The arrows move as the window is drawn, whatever the control would do
// with them itself (a push button would take them as Tab); Escape leaves the
// menu bar for the control that had the focus.
bool FormWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == menuBar_) {
        if (key != Qt::Key_Escape)
            return QWidget::eventFilter(watched, event);
        leaveMenuBar();
        return true;
    }
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return QWidget::eventFilter(watched, event);
    form_.moveFocusTowards(static_cast<Qt::Key>(key));
    return true;
}

// Tab and Shift+Tab follow the window's keyboard order.
bool FormWindow::focusNextPrevChild(bool next) { return form_.moveFocus(next) || QWidget::focusNextPrevChild(next); }

}  // namespace zorbatel
