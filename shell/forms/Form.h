#pragma once

#include "Control.h"
#include "ControlDesign.h"
#include "FormHost.h"
#include "FormWindow.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>
#include <vector>

class QKeyEvent;

namespace zorbatel {

// One window of the program. The object lives for the whole run; showing it
// loads its controls from the design and runs Load, closing it destroys the
// controls. Places and sizes are twips (15 to a pixel at 96 dpi; Qt's
// device-independent pixels take care of high-dpi screens).
//
// The steps of a window, each a hook for the window class:
//   show(): controls made from the design -> connectControls() -> Load()
//           -> the window on screen -> Opened()
//   the window's inner size changes -> Resize()
//   Escape pressed and left unused by its controls -> Escape()
//   close(): the controls go.
class Form : public QObject {
    Q_OBJECT
public:
    Form(FormHost &host, FormDesign design);
    ~Form() override;

    const QString &name() const { return design_.name; }
    const FormDesign &design() const { return design_; }
    const FormHost &host() const { return host_; }

    bool isLoaded() const { return window_ != nullptr; }
    // Loads (controls, then Load), shows and activates the window, in the
    // program's window state: a window manager fits a maximized window to
    // the free area beside its panels and a full-screen one to the whole
    // screen; without one the window keeps the place and size its code set.
    void show();
    // Unloads: the controls go, the object and its own variables stay.
    void close();
    // The window is about to be left for the next one: it gives up the
    // program's title for a name of its own first, so that no desktop sees
    // two windows of one title at once and numbers the new one
    // ("zorbatel2 <2>"). An empty title would not do: the platform shows the
    // program's name for it.
    void yieldTitle();

    QWidget *window() const;

    // Outer place and size, twips.
    double top() const { return top_; }
    double left() const { return left_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setTop(double twips);
    void setLeft(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    // Inner size below the menu bar, twips.
    double scaleWidth() const;
    double scaleHeight() const;
    bool isMinimized() const;
    // Top left corner, then the screen's height and width.
    void coverScreen();
    // The whole design in view: its controls at their designed places and
    // sizes, or, when the inner area is smaller than the design, all of
    // them smaller in proportion, never cut off.
    void fitDesignToWindow();

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor &color);
    QString caption() const { return caption_; }
    void setCaption(const QString &text);
    QString tag() const { return tag_; }
    void setTag(const QString &text) { tag_ = text; }
    // The window's purpose, for assistive tools.
    void setAccessibleName(const QString &text);
    // Texts for assistive tools that the window makes as it goes, by key, in
    // the window's language: set by its translation, empty where it has none.
    QString accessibleText(const QString &key) const { return accessibleTexts_.value(key); }
    void setAccessibleText(const QString &key, const QString &text) { accessibleTexts_.insert(key, text); }

    // Tells a screen reader what just happened, wherever the focus is.
    void announce(const QString &sentence);

    // Every loaded control in the window's own order (menu entries included).
    const std::vector<Control *> &controls() const { return order_; }
    Control *control(const QString &name, int index = -1) const;
    // Creates entry `index` of a control array as a copy of its lowest entry.
    Control *loadArrayEntry(const QString &name, int index);

    // Keyboard. The controls that take the focus, in keyboard order: by
    // group, then in the window's order, the members of an array by index.
    std::vector<Control *> keyboardOrder() const;
    // The control with the window's focus, or the one that had it before the
    // menu bar took it, whether or not the window is the active one.
    Control *focusedControl() const;
    // Where the child acts next; the focus mark shows only once the keyboard
    // has been used. Nothing happens for a control that cannot take it now.
    void giveFocus(Control *control);
    // The first usable control of the keyboard order.
    void focusFirst();
    // Whether the focus is on the last usable control of the keyboard order.
    bool focusOnLastUsable() const;
    // The window becomes the active one again with the focus on `control`
    // (the first usable control when it is gone or unusable now).
    void takeFocusBack(Control *control);
    // Moves the focus one usable control on (or back), round the end. The
    // focus mark shows if the move is the keyboard's (Tab, arrows, scanning).
    bool moveFocus(bool forward);
    // An arrow key moves the focus as the window is drawn: to the nearest
    // usable control of the focused one's group that lies that way, one in
    // the same row (or column) first; at the group's edge it stays.
    void moveFocusTowards(Qt::Key arrow);
    // The keyboard walks the menu bar, if the window has one (F10).
    void enterMenuBar();
    bool menuBarHasFocus() const;
    // Keys the focused control left unused: arrows, Return, Escape, F10.
    bool keyPressed(QKeyEvent *event);

    // The pointer over the window carries this picture (empty: the usual
    // pointer); controls with a pointer of their own keep theirs.
    void setPointerPicture(const QString &picture);

    // Stops all drawing of the window until released (scaling passes).
    void setDrawingFrozen(bool frozen);

    // The window system changed the window's size (user, screen change).
    void windowResized(const QSize &pixels);

signals:
    // The window is on screen, its own steps taken.
    void opened();
    // The window is being left: its controls go next.
    void closing();

protected:
    // The controls are loaded: fetch the ones the window acts on and
    // connect to them.
    virtual void connectControls() {}
    // Before the window shows.
    virtual void Load() {}
    // The window is on screen.
    virtual void Opened() {}
    virtual void Resize() {}
    virtual void Escape() {}

private:
    void createControls();
    Control *createControl(const ControlDesign &spec);
    void applyWindowGeometry();
    void runResizeIfInnerSizeChanged();

    FormHost &host_;
    FormDesign design_;
    QPointer<FormWindow> window_;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<std::unique_ptr<Control>> retired_;
    std::vector<Control *> order_;
    double top_ = 0, left_ = 0, width_ = 0, height_ = 0;
    double lastInnerWidth_ = -1, lastInnerHeight_ = -1;
    QColor backColor_;
    QString caption_, tag_;
    QHash<QString, QString> accessibleTexts_;
};

}  // namespace zorbatel
