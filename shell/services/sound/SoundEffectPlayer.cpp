// The sound module: QSoundEffect behind the SoundPlayer interface.
#include "shell/services/SoundPlayer.h"

#include <QSoundEffect>

namespace zorbatel {
namespace {

class SoundEffectPlayer : public SoundPlayer {
public:
    explicit SoundEffectPlayer(std::function<void()> cannotPlay) : cannotPlay_(std::move(cannotPlay))
    {
        // With effect_ as the context object, the connection ends with the effect. The error
        // status arrives after setSource loads, so an unplayable file is reported through the
        // callback.
        QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this] {
            if (effect_.status() == QSoundEffect::Error)
                cannotPlay_();
        });
    }

    void play(const QUrl &file) override
    {
        // Stopping first makes a repeated play restart from the start. The same file is not set
        // again, so it is not reloaded.
        effect_.stop();
        if (effect_.source() != file)
            effect_.setSource(file);
        effect_.play();
    }

    void stop() override { effect_.stop(); }

private:
    std::function<void()> cannotPlay_;
    QSoundEffect effect_;
};

}  // namespace
}  // namespace zorbatel

// C linkage keeps the name unmangled so it can be looked up in the loaded module; the caller owns
// the player returned.
extern "C" Q_DECL_EXPORT zorbatel::SoundPlayer *zorbatel_make_sound_player(std::function<void()> cannotPlay)
{
    return new zorbatel::SoundEffectPlayer(std::move(cannotPlay));
}

// A change to either signature fails to compile instead of mismatching at load time.
static_assert(std::is_same_v<decltype(&zorbatel_make_sound_player), zorbatel::MakeSoundPlayer>);
