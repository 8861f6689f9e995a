/*
 * Loads a designed window on show(): it makes the FormWindow, creates every control in design
 * order, sizes the window in twips and calls the Load, Opened and Resize hooks. The window's place
 * is kept in twips as doubles and set on the window in pixels by applyWindowGeometry(). Size
 * changes from code and from the window system both pass through runResizeIfInnerSizeChanged(), so
 * Resize() runs once for each new inner size. close() keeps the controls alive in retired_ until
 * the next show(), because a handler may still be running.
 */
#include "Form.h"

#include "ControlWidgets.h"
#include "FormWindow.h"

#include "assets/Pictures.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zorbatel {

namespace {
int toPixels(double twips) { return static_cast<int>(std::lround(twips / Control::TwipsPerPixel)); }

bool isMenuKind(ControlKind kind)
{
    return kind == ControlKind::Menu || kind == ControlKind::MenuCommand || kind == ControlKind::MenuEntry;
}
}  // namespace

Form::Form(FormHost &host, FormDesign design) : host_(host), design_(std::move(design)) {}

Form::~Form()
{
    // The host is told about the unload only if the window is still loaded, matching its
    // windowLoaded call in show().
    if (isLoaded())
        host_.windowUnloaded(*this);
    delete window_.data();
}

QWidget *Form::window() const { return window_; }

void Form::show()
{
    if (isLoaded()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    // Controls kept alive by close() are freed here; by now no handler of theirs can still be
    // running.
    retired_.clear();
    top_ = left_ = 0;
    caption_ = design_.caption;
    tag_.clear();
    accessibleTexts_.clear();
    // A menu bar is made only when some control of the design is a menu kind.
    const bool withMenuBar = std::any_of(design_.controls.begin(), design_.controls.end(),
                                         [](const ControlDesign &c) { return isMenuKind(c.kind); });
    window_ = new FormWindow(*this, withMenuBar, host_.windowTitle());
    setAccessibleName(design_.accessibleName);
    window_->setIconAfterFirstPaint(design_.icon);
    setBackColor(design_.background);
    createControls();
    // The design size is the area below the menu bar, so no control of the
    // design is ever hidden behind the menu bar's height.
    width_ = design_.width;
    // Example: a design height of 6000 twips with a 20 px menu bar gives 6000 + 300 = 6300 twips.
    height_ = design_.height + window_->menuBarHeight() * Control::TwipsPerPixel;
    applyWindowGeometry();
    // The starting inner size is recorded so the first runResizeIfInnerSizeChanged() does not call
    // Resize() for the size just set.
    lastInnerWidth_ = scaleWidth();
    lastInnerHeight_ = scaleHeight();
    host_.windowLoaded(*this);

    connectControls();
    Load();
    // Load() may have closed the window; in that case it is never shown.
    if (!isLoaded())
        return;
    // Asked for last: a window manager acts on the state with the first
    // show, and any later size set by code would take the state back.
    window_->setWindowState(host_.windowState());
    window_->show();
    window_->raise();
    window_->activateWindow();
    Opened();
    if (isLoaded())
        emit opened();
}

void Form::yieldTitle()
{
    if (window_)
        window_->setWindowTitle(window_->accessibleName().isEmpty() ? name() : window_->accessibleName());
}

void Form::close()
{
    // Closing twice does nothing.
    if (!isLoaded())
        return;
    emit closing();
    host_.windowUnloaded(*this);
    // A handler of one of these controls may still be running: the control
    // objects and widgets go once it has returned.
    for (auto &control : owned_)
        retired_.push_back(std::move(control));
    owned_.clear();
    order_.clear();
    // window_ is cleared before hiding, so code run by the hide sees the form as unloaded.
    FormWindow *window = window_;
    window_ = nullptr;
    window->hide();
    window->deleteLater();
}

void Form::createControls()
{
    owned_.clear();
    order_.clear();
    for (const ControlDesign &spec : design_.controls)
        createControl(spec);
}

Control *Form::createControl(const ControlDesign &spec)
{
    // The container is looked up among controls already created, so it must come earlier in the
    // design's order.
    Control *container = spec.parent.isEmpty() ? nullptr : control(spec.parent);
    // A container without a widget, such as a menu, leaves the widget parented to the window's
    // client area.
    QWidget *parent = container && container->widget() ? container->widget() : window_->client();
    auto control = std::make_unique<Control>(*this, spec, container);
    // On failure the unique_ptr deletes the Control, and nothing is added to order_.
    if (!makeControlWidget(*control, parent, window_->menuBar()))
        return nullptr;
    control->applyDesign();
    if (QWidget *widget = control->widget())
        widget->installEventFilter(window_);
    Control *result = control.get();
    order_.push_back(result);
    owned_.push_back(std::move(control));
    return result;
}

Control *Form::control(const QString &name, int index) const
{
    for (Control *c : order_)
        if (c->index() == index && c->name() == name)
            return c;
    return nullptr;
}

Control *Form::loadArrayEntry(const QString &name, int index)
{
    // Needs a loaded window, a non-negative index and an index not yet taken.
    if (!isLoaded() || index < 0 || control(name, index))
        return nullptr;
    size_t afterLast = 0;
    Control *lowest = nullptr;
    for (size_t i = 0; i < order_.size(); ++i) {
        Control *c = order_[i];
        if (c->name() == name && c->isArrayMember()) {
            if (!lowest || c->index() < lowest->index())
                lowest = c;
            afterLast = i + 1;
        }
    }
    if (!lowest)
        return nullptr;
    // The new member is a copy of the lowest-indexed member, with that member's current caption,
    // unchecked.
    ControlDesign spec = lowest->design();
    spec.index = index;
    spec.caption = lowest->caption();
    spec.checked = false;
    Control *created = createControl(spec);
    if (!created)
        return nullptr;
    // Keep the array together in the window's order of controls.
    order_.pop_back();
    order_.insert(order_.begin() + static_cast<std::ptrdiff_t>(afterLast), created);
    return created;
}

void Form::setTop(double twips)
{
    top_ = twips;
    applyWindowGeometry();
}

void Form::setLeft(double twips)
{
    left_ = twips;
    applyWindowGeometry();
}

void Form::setWidth(double twips)
{
    // A negative size is clamped to zero.
    width_ = std::max(0.0, twips);
    applyWindowGeometry();
    runResizeIfInnerSizeChanged();
}

void Form::setHeight(double twips)
{
    height_ = std::max(0.0, twips);
    applyWindowGeometry();
    runResizeIfInnerSizeChanged();
}

double Form::scaleWidth() const { return width_; }

double Form::scaleHeight() const
{
    const int menu = window_ ? window_->menuBarHeight() : 0;
    // The inner height excludes the menu bar and is never negative.
    return std::max(0.0, height_ - menu * Control::TwipsPerPixel);
}

bool Form::isMinimized() const { return window_ && window_->isMinimized(); }

void Form::coverScreen()
{
    const QSizeF screen = host_.screenSizeTwips();
    setTop(0);
    setLeft(0);
    setHeight(screen.height());
    setWidth(screen.width());
}

void Form::fitDesignToWindow()
{
    if (design_.width <= 0 || design_.height <= 0)
        return;
    // The factor is capped at 1, so controls never grow beyond their design. Example: a design of
    // 9000×6000 twips in a 4500×6000 area gives min(1, 0.5, 1) = 0.5.
    const double factor = std::min({1.0, scaleWidth() / design_.width, scaleHeight() / design_.height});
    for (Control *control : order_)
        control->setDesignScale(factor);
}

void Form::setBackColor(const QColor &color)
{
    backColor_ = color;
    if (!window_)
        return;
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, color);
    window_->setPalette(palette);
    window_->setAutoFillBackground(true);
}

void Form::setCaption(const QString &text) { caption_ = text; }

void Form::setAccessibleName(const QString &text)
{
    if (window_)
        window_->setAccessibleName(text);
}

void Form::announce(const QString &sentence)
{
    if (window_)
        window_->announce(sentence);
}

void Form::setPointerPicture(const QString &picture)
{
    if (!window_)
        return;
    if (picture.isEmpty()) {
        window_->client()->unsetCursor();
        return;
    }
    // The pointer is 48×48 logical pixels with its hot spot at the centre, drawn at the screen's
    // pixel ratio so it stays sharp.
    constexpr int Size = 48;
    const qreal ratio = window_->devicePixelRatioF();
    QPixmap pixmap(QSize(Size, Size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        assets::paint(painter, QRectF(0, 0, Size, Size), picture);
    }
    window_->client()->setCursor(QCursor(pixmap, Size / 2, Size / 2));
}

void Form::setDrawingFrozen(bool frozen)
{
    if (!window_)
        return;
    window_->setUpdatesEnabled(!frozen);
    // Unfreezing repaints at once, so changes made while frozen appear.
    if (!frozen)
        window_->update();
}

void Form::applyWindowGeometry()
{
    if (!window_)
        return;
    const QRect place(toPixels(left_), toPixels(top_), toPixels(width_), toPixels(height_));
    // Setting a shown window to the place it has still costs a round trip to
    // the window system.
    if (window_->testAttribute(Qt::WA_WState_Created) && window_->geometry() == place)
        return;
    window_->setGeometry(place);
    window_->layoutChildren();
}

void Form::runResizeIfInnerSizeChanged()
{
    if (!window_)
        return;
    const double w = scaleWidth(), h = scaleHeight();
    if (w == lastInnerWidth_ && h == lastInnerHeight_)
        return;
    lastInnerWidth_ = w;
    lastInnerHeight_ = h;
    Resize();
}

void Form::windowResized(const QSize &pixels)
{
    // Our own changes arrive here too; only a size the window system chose
    // by itself updates the twips.
    if (pixels.width() == toPixels(width_) && pixels.height() == toPixels(height_))
        return;
    // The window system's size replaces the twips, so fractions from earlier twips values are
    // lost.
    width_ = pixels.width() * Control::TwipsPerPixel;
    height_ = pixels.height() * Control::TwipsPerPixel;
    runResizeIfInnerSizeChanged();
}

}  // namespace zorbatel
