#pragma once

#include <QObject>
#include <QPointer>

#include <array>
#include <cstdint>
#include <vector>

namespace zorbatel {

class Control;
class Form;

// One control's place and size as designed, whole twips: left, top, width,
// height, or a line's end points x1, y1, x2, y2. A control without a place
// (a menu entry) keeps four zeros.
struct ControlRecord {
    Control *control = nullptr;
    // The control's widget or menu action: it goes when the window unloads
    // its controls, which tells a stale record from a live one.
    QPointer<QObject> presence;
    std::array<std::int32_t, 4> values{};
};

// Sizes one window to a share of the screen and keeps its controls in
// proportion: every pass sets each control to its designed values times the
// ratio of the window's current to its designed inner size.
class clsResize {
public:
    clsResize() = default;
    clsResize(const clsResize &) = delete;
    clsResize &operator=(const clsResize &) = delete;

    Form *SourceForm() const { return sourceForm_; }
    // Only stores the window; the layout is recorded on first use.
    void setSourceForm(Form *window) { sourceForm_ = window; }

    // Records the layout again, taking in controls created since.
    void ReInitialise();
    // Sizes and centres the window to `percent` of the screen, then scales
    // its controls.
    void SizeFormToScreen(std::uint8_t percent);
    // Scales the controls to the window's current inner size. The first call
    // on an unrecorded window records its layout and scales nothing.
    void ResizeControls();

    std::int32_t DesignWidth() const { return designWidth_; }
    std::int32_t DesignHeight() const { return designHeight_; }
    const std::vector<ControlRecord> &ControlRecords() const { return controlRecords_; }
    bool LayoutPending() const { return layoutPending_; }

private:
    void RecordLayout();

    Form *sourceForm_ = nullptr;
    std::int32_t designWidth_ = 0;
    std::int32_t designHeight_ = 0;
    std::vector<ControlRecord> controlRecords_;
    bool layoutPending_ = true;
};

}  // namespace zorbatel
