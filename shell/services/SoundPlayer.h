#pragma once

#include <QUrl>

#include <functional>

namespace zorbatel {

// Plays one sound file at a time. It lives in the sound module, which a
// program loads at its first sound: the audio libraries would cost every
// start a few milliseconds, and many lessons run with the sound off. It is
// made, used and destroyed on the sound thread (SoundThread), never on the
// windows' thread: the audio system may block.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Cuts off the sound still playing.
    virtual void play(const QUrl &file) = 0;
    virtual void stop() = 0;
};

// What the module exports: a new player that calls `cannotPlay` when a file
// turns out not to be a sound it can play.
using MakeSoundPlayer = SoundPlayer *(*)(std::function<void()> cannotPlay);
inline constexpr char makeSoundPlayerName[] = "zorbatel_make_sound_player";
inline constexpr char soundModuleName[] = "zorbatel_sound";

}  // namespace zorbatel
