#pragma once

#include <QString>

namespace zorbatel {

// Says sentences aloud for a child who cannot read. Every call returns at
// once: whatever the speech service does, the windows never wait for it.
class Speaker {
public:
    virtual ~Speaker() = default;
    // Cuts off what is being said and says `sentence` with a voice for
    // `locale` (a translation file's Locale: "it", "pt_BR"), after the sound
    // effect that is playing, never over it. Says nothing while switched off;
    // an empty sentence only cuts off.
    virtual void say(const QString &sentence, const QString &locale) = 0;
    // Cuts off what is being said or waits to be said.
    virtual void stop() = 0;
    // Off cuts off what is being said, and nothing is said until on again.
    virtual void setOn(bool on) = 0;
};

}  // namespace zorbatel
