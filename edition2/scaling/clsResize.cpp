#include "clsResize.h"

#include "ScalingDirective.h"
#include "ScreenPlacement.h"

#include "shell/forms/Control.h"
#include "shell/forms/Form.h"

#include <algorithm>
#include <cmath>

namespace zorbatel {

namespace {

// The default rounding mode sends halves to the even neighbour.
std::int32_t roundHalfEven(double twips) { return static_cast<std::int32_t>(std::nearbyint(twips)); }

QObject *presenceOf(const Control &control)
{
    if (control.widget())
        return control.widget();
    return control.action();
}

// Keeps the window from drawing while its controls move one by one, and lets
// it draw again however the pass ends.
class DrawingFreeze {
public:
    explicit DrawingFreeze(Form &window) : window_(window) { window_.setDrawingFrozen(true); }
    ~DrawingFreeze() { window_.setDrawingFrozen(false); }
    DrawingFreeze(const DrawingFreeze &) = delete;
    DrawingFreeze &operator=(const DrawingFreeze &) = delete;

private:
    Form &window_;
};

// A record leads to a loaded control only while the window still lists it
// with the widget or action it had when recorded: a window that was closed
// and loaded again has new controls, and the old ones may be gone.
bool leadsToLoadedControl(const ControlRecord &record, const std::vector<Control *> &loaded)
{
    return record.presence && std::find(loaded.begin(), loaded.end(), record.control) != loaded.end()
        && presenceOf(*record.control) == record.presence;
}

// A line's end points follow the same ratios as left, top, width and height:
// x values by the width ratio, y values by the height ratio.
void scaleControl(const ControlRecord &record, double widthRatio, double heightRatio)
{
    const ScaledValues scaled = scalingDirective(record.control->tag());
    const std::array<double, 4> ratios{widthRatio, heightRatio, widthRatio, heightRatio};
    for (int which = 0; which < 4; ++which) {
        // A value the control has no place for is refused and skipped alone.
        if (scaled[which])
            record.control->setPlaceValue(which, record.values[which] * ratios[which]);
    }
}

}  // namespace

void clsResize::ReInitialise() { RecordLayout(); }

void clsResize::RecordLayout()
{
    if (!sourceForm_)
        return;
    designWidth_ = roundHalfEven(sourceForm_->scaleWidth());
    designHeight_ = roundHalfEven(sourceForm_->scaleHeight());
    controlRecords_.clear();
    for (Control *control : sourceForm_->controls()) {
        ControlRecord record{control, presenceOf(*control), {}};
        if (control->hasPlace()) {
            for (int which = 0; which < 4; ++which)
                record.values[which] = roundHalfEven(control->placeValue(which));
        }
        controlRecords_.push_back(record);
    }
    layoutPending_ = false;
}

void clsResize::SizeFormToScreen(std::uint8_t percent)
{
    if (!sourceForm_)
        return;
    Form &window = *sourceForm_;
    // The designed size must be recorded before the window changes.
    if (layoutPending_)
        RecordLayout();
    const WindowPlacement placement = centredShareOfScreen(window.host().screenSizeTwips(), percent);
    // Each change may run a pass through the window's resize event.
    window.setTop(placement.top);
    window.setLeft(placement.left);
    window.setHeight(placement.height);
    window.setWidth(placement.width);
    ResizeControls();
}

void clsResize::ResizeControls()
{
    if (!sourceForm_)
        return;
    Form &window = *sourceForm_;
    if (window.controls().empty() || window.isMinimized())
        return;
    if (layoutPending_) {
        RecordLayout();
        return;
    }
    const DrawingFreeze freeze(window);
    const double heightRatio = window.scaleHeight() / designHeight_;
    const double widthRatio = window.scaleWidth() / designWidth_;
    for (const ControlRecord &record : controlRecords_) {
        if (leadsToLoadedControl(record, window.controls()))
            scaleControl(record, widthRatio, heightRatio);
    }
}

}  // namespace zorbatel
