#pragma once

#include <QSizeF>
#include <QString>
#include <Qt>

namespace zorbatel {

class Form;

// What a window needs of the program that owns it.
class FormHost {
public:
    virtual ~FormHost() = default;

    // The one title every window of the program shows the desktop.
    virtual QString windowTitle() const = 0;
    virtual QSizeF screenSizeTwips() const = 0;
    // The state every window of the program is shown in (maximized beside
    // the desktop's panels, or full screen).
    virtual Qt::WindowState windowState() const = 0;
    virtual void windowLoaded(Form &window) = 0;
    virtual void windowUnloaded(Form &window) = 0;
};

}  // namespace zorbatel
