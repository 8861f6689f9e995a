#pragma once

#include "DesktopSpeaker.h"
#include "LayoutFile.h"
#include "LostDisplayExit.h"
#include "ScreenFollower.h"
#include "Services.h"
#include "SoundThread.h"

#include <QSet>

#include <functional>
#include <memory>
#include <optional>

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
    // From the first sound on, a lost display must not end the program
    // through exit handlers that tear the audio system down under the sound
    // thread.
    std::optional<LostDisplayExit> lostDisplay_;
    // Started at the first sound, so starting the program waits for no audio
    // system.
    std::unique_ptr<SoundThread> sounds_;
    SoundThread &sounds();
    // One line for each sound file refused for its size, the first time.
    void tellTooLarge(const QString &path);
    QSet<QString> toldTooLarge_;
    DesktopSpeaker speaker_;
    ScreenFollower screenFollower_;
    // Kept for tools that drive the program, when they ask for it.
    std::unique_ptr<LayoutFile> layout_;
};

}  // namespace zorbatel
