#include "BoxInWindow.h"

#include "CentredBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace zorbatel {

namespace {

const QString LayerName = QStringLiteral("boxLayer");

// The desktop's colours and font, as the box has them as a window: inside
// the window it would take the window's colour.
void keepDesktopLook(QWidget &box)
{
    const QPalette desktop = QApplication::palette(&box);
    QPalette palette;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            palette.setColor(g, r, desktop.color(g, r));  // set colours are kept, not inherited
        }
    box.setPalette(palette);
    box.setAutoFillBackground(true);
    box.setFont(QApplication::font(&box));
}

// A clear pane over the whole window that holds the box: it takes every
// pointer event and every key the box leaves, so nothing reaches the window.
class BoxLayer : public QWidget {
public:
    BoxLayer(QWidget &window, CentredBox &box) : QWidget(&window), box_(&box)
    {
        setObjectName(LayerName);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window.rect());
        window.installEventFilter(this);
        keepDesktopLook(box);
        box.setParent(this, Qt::Widget);
    }
    ~BoxLayer() override
    {
        // The box is its caller's.
        if (box_) {
            box_->hide();
            box_->setParent(nullptr);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ShortcutOverride:  // no shortcut of the window (its menus) while the box waits
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            event->accept();
            return true;
        default:
            return QWidget::event(event);
        }
    }
    // Tab and Shift+Tab go round the box's buttons.
    bool focusNextPrevChild(bool next) override
    {
        if (!box_)
            return false;
        QList<QAbstractButton *> buttons = box_->buttons();
        buttons.removeIf([](QAbstractButton *b) { return !b->isVisible() || !b->isEnabled(); });
        std::sort(buttons.begin(), buttons.end(), [](QAbstractButton *a, QAbstractButton *b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        if (buttons.isEmpty())
            return false;
        const qsizetype at = buttons.indexOf(qobject_cast<QAbstractButton *>(QApplication::focusWidget()));
        const qsizetype count = buttons.size();
        const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
        buttons[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

private:
    QPointer<CentredBox> box_;
};

}  // namespace

QAbstractButton *askInsideWindow(CentredBox &box, QWidget &window)
{
    // Where the window's keyboard was goes back there after the answer, as
    // it does when a box window goes.
    const QPointer<QWidget> focused = window.focusWidget();
    const bool keyboardUsed = window.testAttribute(Qt::WA_KeyboardFocusChange);
    const QPointer<QWidget> stays = &window;  // the program may end meanwhile
    QPointer<BoxLayer> layer = new BoxLayer(window, box);
    layer->show();
    layer->raise();
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    QObject::connect(layer, &QObject::destroyed, &answered, &QEventLoop::quit);
    box.show();
    if (QAbstractButton *first =
            box.defaultButton() ? static_cast<QAbstractButton *>(box.defaultButton()) : box.buttons().value(0))
        first->setFocus(Qt::ActiveWindowFocusReason);
    answered.exec(QEventLoop::DialogExec);
    QAbstractButton *pressed = box.clickedButton();
    // The keys the box took were the box's, as in a box window: the window
    // shows its focus mark afterwards only if it did before.
    if (stays)
        stays->setAttribute(Qt::WA_KeyboardFocusChange, keyboardUsed);
    delete layer.data();
    if (focused)
        focused->setFocus(Qt::ActiveWindowFocusReason);
    return pressed;
}

QAbstractButton *askWithBox(CentredBox &box)
{
    QWidget *owner = box.parentWidget();
    if (owner && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return askInsideWindow(box, *owner->window());
    box.exec();
    return box.clickedButton();
}

QWidget *waitingBox()
{
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        if (auto *layer = window->findChild<QWidget *>(LayerName, Qt::FindDirectChildrenOnly);
            layer && layer->isVisible())
            return layer;
    }
    return nullptr;
}

}  // namespace zorbatel
