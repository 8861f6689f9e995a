#include "FormWindow.h"

#include "Form.h"
#include "widgets/FocusRing.h"

#include "assets/Pictures.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>

namespace zorbatel {

FormWindow::FormWindow(Form &form, bool withMenuBar, const QString &programTitle)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form)
{
    setObjectName(form.name());
    setWindowTitle(programTitle);
    setWindowRole(programTitle);
    setAttribute(Qt::WA_DeleteOnClose, false);
    if (withMenuBar) {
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
    }
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    new FocusRing(client_);
}

int FormWindow::menuBarHeight() const { return menuBar_ ? menuBar_->sizeHint().height() : 0; }

void FormWindow::layoutChildren()
{
    const int menuHeight = menuBarHeight();
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight);
    client_->setGeometry(0, menuHeight, width(), std::max(0, height() - menuHeight));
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

// Tab and Shift+Tab follow the window's keyboard order.
bool FormWindow::focusNextPrevChild(bool next) { return form_.moveFocus(next) || QWidget::focusNextPrevChild(next); }

}  // namespace zorbatel
