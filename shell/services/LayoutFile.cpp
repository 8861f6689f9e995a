#include "LayoutFile.h"

#include "X11Desktop.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QSaveFile>
#include <QWindow>

namespace zorbatel {

namespace {

// A window in the file's sense: a top-level window, or a box drawn inside one.
bool isListedWindow(const QWidget &widget) { return widget.isWindow() || qobject_cast<const QDialog *>(&widget); }

bool isNamed(const QObject &object)
{
    return !object.objectName().isEmpty() && !object.objectName().startsWith(QLatin1String("qt_"));
}

// A rectangle of `widget` (its own coordinates) in screen pixels.
QByteArray onScreen(const QWidget &widget, const QRect &rect)
{
    const QWidget *window = widget.window();
    const qreal ratio = window->windowHandle() ? window->windowHandle()->devicePixelRatio() : 1.0;
    const QPoint origin = x11WindowPlace(*window).value_or((window->geometry().topLeft().toPointF() * ratio).toPoint());
    const QPoint inWindow = widget.mapTo(window, rect.topLeft());
    const auto number = [ratio](int logical) { return QByteArray::number(qRound(logical * ratio)); };
    return QByteArray::number(origin.x() + qRound(inWindow.x() * ratio)) + ' '
        + QByteArray::number(origin.y() + qRound(inWindow.y() * ratio)) + ' ' + number(rect.width()) + ' '
        + number(rect.height());
}

// The part of a widget its parents leave in view, in its own coordinates.
QRect inView(const QWidget &widget)
{
    QRect rect = widget.rect();
    QPoint offset;
    for (const QWidget *inner = &widget; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget()) {
        offset += inner->pos();
        rect &= inner->parentWidget()->rect().translated(-offset);
    }
    return rect;
}

// The entries of a menu bar or a menu that are on screen.
void describeEntries(const QWidget &menus, const QByteArray &window, QByteArray &lines)
{
    auto entries = [&](auto *menu) {
        for (QAction *action : menu->actions()) {
            const QRect place = menu->actionGeometry(action);
            if (isNamed(*action) && action->isVisible() && !place.isEmpty())
                lines +=
                    "control " + window + ' ' + action->objectName().toUtf8() + ' ' + onScreen(*menu, place) + '\n';
        }
    };
    if (const auto *bar = qobject_cast<const QMenuBar *>(&menus))
        entries(bar);
    else if (const auto *menu = qobject_cast<const QMenu *>(&menus))
        entries(menu);
}

void describeWindow(const QWidget &window, QByteArray &lines)
{
    const QByteArray name = window.objectName().toUtf8();
    lines += "window " + name + ' ' + onScreen(window, window.rect()) + '\n';
    describeEntries(window, name, lines);
    QList<const QWidget *> inner;
    for (const QWidget *child : window.findChildren<QWidget *>()) {
        // A window of its own (a menu that opened) is told as a top-level one.
        if (!child->isVisible() || child->isWindow())
            continue;
        // Each control belongs to the nearest window around it.
        const QWidget *owner = child->parentWidget();
        while (owner != &window && !isListedWindow(*owner))
            owner = owner->parentWidget();
        if (owner != &window)
            continue;
        if (isListedWindow(*child) && isNamed(*child)) {
            inner << child;
            continue;
        }
        if (const QRect shown = inView(*child); isNamed(*child) && !shown.isEmpty()) {
            // A control that reaches out of its window is cut off, whatever
            // of it shows.
            const bool cut = !window.rect().contains(QRect(child->mapTo(&window, QPoint()), child->size()));
            lines += "control " + name + ' ' + child->objectName().toUtf8() + ' ' + onScreen(*child, shown)
                + (cut ? " cut\n" : "\n");
        }
        describeEntries(*child, name, lines);
    }
    for (const QWidget *box : inner)
        describeWindow(*box, lines);
}

}  // namespace

LayoutFile::LayoutFile(QString path) : path_(std::move(path))
{
    // A window switch moves many controls, and a window manager places a
    // new window a moment after it is shown (X11 tells a program its
    // window's place only in part): one write once all stand still.
    settled_.setSingleShot(true);
    settled_.setInterval(250);
    connect(&settled_, &QTimer::timeout, this, &LayoutFile::write);
    qApp->installEventFilter(this);
}

std::unique_ptr<LayoutFile> LayoutFile::fromEnvironment()
{
    const QString path = qEnvironmentVariable("ZORBATEL_LAYOUT_FILE");
    return path.isEmpty() ? nullptr : std::make_unique<LayoutFile>(path);
}

QByteArray LayoutFile::describeScreen()
{
    QByteArray lines;
    for (const QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && isNamed(*window))
            describeWindow(*window, lines);
    return lines;
}

bool LayoutFile::eventFilter(QObject *, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ActionAdded:
    case QEvent::ActionChanged:
    case QEvent::ActionRemoved:
        settled_.start();
        break;
    default:
        break;
    }
    return false;
}

void LayoutFile::write()
{
    QSaveFile file(path_);
    if (file.open(QIODevice::WriteOnly) && file.write(describeScreen()) >= 0)
        file.commit();
}

}  // namespace zorbatel
