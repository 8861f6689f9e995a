#pragma once

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace zorbatel {

enum class ControlKind {
    Label,   // plain-text label
    Button,  // push button: caption, optional picture above it
    CheckBox,
    Image,        // picture stretched to the control; may drag or take drops
    PictureBox,   // picture unscaled at the top left; may hold other controls
    Line,         // values are the end points x1, y1, x2, y2
    MenuCommand,  // entry on the menu bar that acts at once
    Menu,         // drop-down menu on the menu bar
    MenuEntry,    // entry of a drop-down menu (parent names the menu)
};

enum class Background { Transparent, Window, White, ButtonFace, Custom };

struct FontDesign {
    QString family;  // design family: "Arial", "Comic Sans MS", "MS Sans Serif"
    double points = 8.25;
    bool bold = true;
};

// One control as designed. Places are twips in the design coordinates of the
// window, or of the container named by `parent`.
struct ControlDesign {
    ControlKind kind = ControlKind::Label;
    QString name;
    int index = -1;              // member of a control array when >= 0
    std::array<int, 4> place{};  // left, top, width, height (lines: x1, y1, x2, y2)
    QString caption;
    std::optional<FontDesign> font;
    QString picture;  // asset name
    QString cursor;   // asset name of the mouse pointer over the control
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool visible = true;
    bool enabled = true;
    bool border = false;  // sunken three-dimensional border
    Background background = Background::Transparent;
    QColor color;    // with Background::Custom, or the button colour
    QString parent;  // container control, or empty for the window
    QString tag;
    bool draggable = false;   // Image: drags itself when pressed
    bool dropTarget = false;  // Image: receives symbol drops while enabled
    bool checked = false;     // CheckBox value, MenuEntry check mark
    // What assistive tools say the control is, and more where it helps.
    QString accessibleName;
    QString accessibleDescription;
    // Keyboard order: groups follow each other by number, the arrow keys move
    // within one. Buttons, check boxes, drag symbols and drop boxes take focus.
    int keyGroup = 0;
};

struct FormDesign {
    QString name;     // "FormMenu", "FormZorbatel3"
    QString caption;  // window title (borderless: never shown)
    int width = 0;    // twips, the area below the menu bar
    int height = 0;
    QColor background;                    // design background colour
    QString icon;                         // asset name of the window icon
    QString accessibleName;               // the window's purpose, for assistive tools
    std::vector<ControlDesign> controls;  // in the window's own order
};

}  // namespace zorbatel
