#include "Form.h"

#include "DesignFont.h"
#include "FormWindow.h"
#include "widgets/FocusRing.h"
#include "widgets/LineView.h"
#include "widgets/PictureButton.h"
#include "widgets/PictureView.h"
#include "widgets/ReadableText.h"
#include "widgets/ScrollingMenuStyle.h"

#include "assets/Pictures.h"
#include "shell/Program.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <optional>

namespace zorbatel {

namespace {
int toPixels(double twips) { return static_cast<int>(std::lround(twips / Control::TwipsPerPixel)); }

bool isMenuKind(ControlKind kind)
{
    return kind == ControlKind::Menu || kind == ControlKind::MenuCommand || kind == ControlKind::MenuEntry;
}

// The colour behind a control as designed, or none for a transparent one.
std::optional<QColor> designBackground(const ControlDesign &spec, const QPalette &palette)
{
    switch (spec.background) {
    case Background::Transparent:
        return std::nullopt;
    case Background::Window:
        return palette.color(QPalette::Base);
    case Background::White:
        return QColor(Qt::white);
    case Background::ButtonFace:
        return palette.color(QPalette::Button);
    case Background::Custom:
        return spec.color;
    }
    return std::nullopt;
}
}  // namespace

Form::Form(Program &program, FormDesign design) : program_(program), design_(std::move(design)) {}

Form::~Form() { delete window_.data(); }

QWidget *Form::window() const { return window_; }

void Form::show()
{
    if (isLoaded()) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    retired_.clear();
    top_ = left_ = 0;
    caption_ = design_.caption;
    tag_.clear();
    accessibleTexts_.clear();
    // A child who came here by keyboard goes on seeing where the focus is.
    const QWidget *before = QApplication::activeWindow();
    const bool keyboardInUse = before && before->testAttribute(Qt::WA_KeyboardFocusChange);
    const bool withMenuBar = std::any_of(design_.controls.begin(), design_.controls.end(),
                                         [](const ControlDesign &c) { return isMenuKind(c.kind); });
    window_ = new FormWindow(*this, withMenuBar, program_.services().programTitle());
    setAccessibleName(design_.accessibleName);
    window_->setIconAfterFirstPaint(design_.icon);
    setBackColor(design_.background);
    createControls();
    // The design size is the area below the menu bar, so no control of the
    // design is ever hidden behind the menu bar's height.
    width_ = design_.width;
    height_ = design_.height + window_->menuBarHeight() * Control::TwipsPerPixel;
    applyWindowGeometry();
    lastInnerWidth_ = scaleWidth();
    lastInnerHeight_ = scaleHeight();
    program_.noteLoaded(*this);
    if (program_.edition() == Edition::One)
        maximize();

    Load();
    if (!isLoaded())
        return;
    // Asked for last: a window manager acts on the state with the first
    // show, and any later size set by code would take the state back.
    window_->setWindowState(program_.edition() == Edition::One ? Qt::WindowMaximized : Qt::WindowFullScreen);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // (Showing a window clears the mark of keyboard use.)
    if (keyboardInUse)
        FocusRing::keyboardUsed(window_);
    Activate();
}

void Form::yieldTitle()
{
    if (window_)
        window_->setWindowTitle(window_->accessibleName().isEmpty() ? name() : window_->accessibleName());
}

void Form::close()
{
    if (!isLoaded())
        return;
    program_.noteUnloaded(*this);
    // A handler of one of these controls may still be running: the control
    // objects and widgets go once it has returned.
    for (auto &control : owned_)
        retired_.push_back(std::move(control));
    owned_.clear();
    order_.clear();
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
    QWidget *parent = window_->client();
    Control *container = nullptr;
    if (!spec.parent.isEmpty() && !isMenuKind(spec.kind)) {
        container = control(spec.parent);
        if (container && container->widget())
            parent = container->widget();
    }

    // Text straight on the window colour must stay readable on every background.
    const bool onWindowColour = !container && spec.background == Background::Transparent;

    std::unique_ptr<Control> control;
    auto make = [&](QWidget *widget, QAction *action) {
        control = std::make_unique<Control>(*this, spec, widget, action);
        return control.get();
    };

    switch (spec.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(parent);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(spec.alignment);
        label->setText(spec.caption);
        if (onWindowColour)
            label->setGraphicsEffect(new TextHalo(*label));
        make(label, nullptr);
        break;
    }
    case ControlKind::Button: {
        auto *button = new PictureButton(parent);
        button->setText(spec.caption);
        button->setFocusPolicy(Qt::TabFocus);
        Control *c = make(button, nullptr);
        QObject::connect(button, &QAbstractButton::clicked, this, [this, c] { controlClicked(*c); });
        break;
    }
    case ControlKind::CheckBox: {
        auto *box = new QCheckBox(parent);
        box->setText(spec.caption);
        box->setChecked(spec.checked);
        if (onWindowColour)
            box->setGraphicsEffect(new TextHalo(*box));
        Control *c = make(box, nullptr);
        QObject::connect(box, &QAbstractButton::clicked, this, [this, c] { controlClicked(*c); });
        break;
    }
    case ControlKind::Image:
    case ControlKind::PictureBox: {
        // The view needs its control, the control its view.
        control = std::make_unique<Control>(*this, spec, nullptr, nullptr);
        auto *view = new PictureView(*control, parent);
        control->widget_ = view;
        break;
    }
    case ControlKind::Line:
        make(new LineView(parent), nullptr);
        break;
    case ControlKind::MenuCommand: {
        auto *action = window_->menuBar()->addAction(spec.caption);
        Control *c = make(nullptr, action);
        QObject::connect(action, &QAction::triggered, this, [this, c] { controlClicked(*c); });
        break;
    }
    case ControlKind::Menu: {
        QMenu *menu = window_->menuBar()->addMenu(spec.caption);
        menu->setObjectName(spec.name);
        auto *style = new ScrollingMenuStyle;
        style->setParent(menu);
        menu->setStyle(style);
        make(nullptr, menu->menuAction());
        break;
    }
    case ControlKind::MenuEntry: {
        Control *menuControl = this->control(spec.parent);
        QMenu *menu = menuControl && menuControl->action() ? menuControl->action()->menu() : nullptr;
        if (!menu)
            return nullptr;
        auto *action = menu->addAction(spec.caption);
        Control *c = make(nullptr, action);
        c->setChecked(spec.checked);
        QObject::connect(action, &QAction::triggered, this, [this, c] { controlClicked(*c); });
        break;
    }
    }

    Control *result = control.get();
    result->container_ = container;
    if (result->hasCaption())
        result->setCaption(spec.caption);
    if (QWidget *widget = result->widget()) {
        widget->setObjectName(result->key());
        widget->setAccessibleName(spec.accessibleName);
        widget->setAccessibleDescription(spec.accessibleDescription);
        if (spec.font)
            widget->setFont(designFont(*spec.font));
        if (!spec.cursor.isEmpty())
            widget->setCursor(assets::cursor(spec.cursor));
        if (spec.kind == ControlKind::Button && spec.color.isValid())
            result->setBackground(spec.color);
        else if (auto color = designBackground(spec, widget->palette()))
            result->setBackground(*color);
        result->applyPlace();
        widget->raise();
    } else if (QAction *action = result->action()) {
        action->setObjectName(result->key());
    }
    if (!spec.picture.isEmpty())
        result->setPicture(spec.picture);
    result->setVisible(spec.visible);
    result->setEnabled(spec.enabled);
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
    return std::max(0.0, height_ - menu * Control::TwipsPerPixel);
}

bool Form::isMinimized() const { return window_ && window_->isMinimized(); }

void Form::maximize()
{
    const QSizeF screen = program_.services().screenSizeTwips();
    setTop(0);
    setLeft(0);
    setHeight(screen.height());
    setWidth(screen.width());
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

void Form::setPointerPicture(const QString &picture)
{
    if (!window_)
        return;
    if (picture.isEmpty()) {
        window_->client()->unsetCursor();
        return;
    }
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
    width_ = pixels.width() * Control::TwipsPerPixel;
    height_ = pixels.height() * Control::TwipsPerPixel;
    runResizeIfInnerSizeChanged();
}

void Form::controlClicked(Control &control) { Click(control); }

void Form::controlDropped(Control &target, Control &source) { Drop(target, source); }

void Form::controlDragStarted(Control &source) { DragStarted(source); }

}  // namespace zorbatel
