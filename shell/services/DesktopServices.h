#pragma once

#include "DesktopSpeaker.h"
#include "Services.h"
#include "SoundThread.h"

#include <functional>
#include <memory>

namespace zorbatel {

// The real desktop: Qt message boxes, the sound and speech modules, the
// primary screen.
class DesktopServices : public Services {
public:
    // `beep` stands in for a sound that cannot be played (the system beep).
    explicit DesktopServices(QString programTitle, std::function<void()> beep = {});

    MessageAnswer messageBox(const Message &message) override;
    void playSound(const QString &path) override;
    Speaker &speaker() override { return speaker_; }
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
    DesktopSpeaker speaker_;
};

}  // namespace zorbatel
