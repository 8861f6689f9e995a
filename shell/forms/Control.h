#pragma once

#include "ControlDesign.h"

#include <QAction>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <array>

namespace zorbatel {

class Form;

// One loaded control of a window, addressable by name and array index. Its
// place is kept in twips as real numbers; the widget follows it in pixels.
// Property setters return false where the kind of control lacks the property.
// A window fetches the controls it acts on once they are loaded and connects
// to their signals.
class Control : public QObject {
    Q_OBJECT
public:
    static constexpr double TwipsPerPixel = 15.0;
    // Width of the sunken border of a bordered box, pixels.
    static constexpr int SunkenBorder = 2;

    Control(Form &form, const ControlDesign &design, Control *container);

    Form &form() const { return form_; }
    ControlKind kind() const { return design_.kind; }
    const ControlDesign &design() const { return design_; }
    const QString &name() const { return design_.name; }
    int index() const { return index_; }
    bool isArrayMember() const { return index_ >= 0; }
    // "Name" or "Name(3)"
    QString key() const;

    QWidget *widget() const { return widget_; }
    QAction *action() const { return action_; }
    bool exists() const { return widget_ || action_; }

    bool isLine() const { return design_.kind == ControlKind::Line; }
    bool hasPlace() const { return widget_ != nullptr; }
    // left, top, width, height (lines: x1, y1, x2, y2), twips.
    double placeValue(int which) const { return place_[which]; }
    bool setPlaceValue(int which, double twips);
    Control *container() const { return container_; }

    bool hasCaption() const;
    QString caption() const;
    bool setCaption(const QString &text);
    bool hasToolTip() const;
    QString toolTip() const;
    bool setToolTip(const QString &text);
    // What assistive tools say; controls without a widget (menus) have their
    // caption only.
    QString accessibleName() const;
    bool setAccessibleName(const QString &text);
    bool setAccessibleDescription(const QString &text);
    // Tells assistive tools that what the control says has changed.
    void announce() const;
    QString tag() const { return tag_; }
    void setTag(const QString &text) { tag_ = text; }

    bool isVisible() const;
    void setVisible(bool visible);
    bool isEnabled() const;
    void setEnabled(bool enabled);
    bool isChecked() const;
    void setChecked(bool checked);

    QString picture() const { return picture_; }
    void setPicture(const QString &assetName);  // empty clears it

    void setBackground(const QColor &color);

    // Keyboard: whether the control can take the focus, and is usable now.
    bool takesFocus() const;
    bool isUsable() const;
    bool hasFocus() const;
    // A picture shown as picked up (pick and place).
    void setSelected(bool selected);
    bool isSelected() const;

    // The control at `factor` times its designed place and font size (a
    // window smaller than its design shows the whole design smaller).
    void setDesignScale(double factor);

    // The control's widget or menu action, made for it by the window.
    void attach(QWidget *widget, QAction *action);
    // Sets what the design says beyond the widget's kind: caption, names
    // for assistive tools, font, pointer, colour, place, picture, state.
    void applyDesign();

signals:
    // A click, Space or Return, a menu entry chosen.
    void clicked();
    // A drag symbol of the same window was dropped here.
    void dropped(Control &source);
    // A drag of this symbol begins.
    void dragStarted();

private:
    void applyPlace();
    void applyFont(const QString &text);

    Form &form_;
    ControlDesign design_;
    int index_;
    QPointer<QWidget> widget_;
    QPointer<QAction> action_;
    Control *container_ = nullptr;
    std::array<double, 4> place_{};
    double designScale_ = 1.0;
    QString tag_;
    QString toolTip_;
    QString picture_;
};

}  // namespace zorbatel
