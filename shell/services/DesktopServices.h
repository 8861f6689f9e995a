#pragma once

#include "LayoutFile.h"
#include "ScreenFollower.h"
#include "Services.h"
#include "SoundThread.h"

#include <functional>
#include <memory>

namespace zorbatel {

// The real desktop: Qt message boxes, the sound module, the primary screen.
class DesktopServices : public Services {
public:
    // `beep` stands in for a sound that cannot be played (the system beep).
    explicit DesktopServices(QString programTitle, std::function<void()> beep = {});

    MessageAnswer messageBox(const Message &message) override;
    void playSound(const QString &path) override;
    QString programFolder() const override;
    QString programTitle() const override { return title_; }
    QSizeF screenSizeTwips() const override;
    void endProgram() override;

private:
    QString title_;
    std::function<void()> beep_;
    // Started at the first sound, so starting the program waits for no audio
    // system.
    std::unique_ptr<SoundThread> sounds_;
    SoundThread &sounds();
    ScreenFollower screenFollower_;
    // Kept for tools that drive the program, when they ask for it.
    std::unique_ptr<LayoutFile> layout_;
};

}  // namespace zorbatel
