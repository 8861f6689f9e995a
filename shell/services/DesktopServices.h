#pragma once

#include "Services.h"
#include "SoundPlayer.h"

#include <QLibrary>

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
    // Loaded at the first sound, so starting the program waits for no audio
    // system; never unloaded, as the player's code lives in it.
    QLibrary soundModule_;
    bool soundModuleTried_ = false;
    std::unique_ptr<SoundPlayer> player_;
    SoundPlayer *player();
};

}  // namespace zorbatel
