#pragma once

#include "shell/services/Speaker.h"

#include <QStringList>

#include <vector>

namespace zorbatel::testing {

// Records what would be heard, and how many sounds had been played before
// each sentence, so that a test sees which sentence follows which effect.
class RecordingSpeaker : public Speaker {
public:
    struct Sentence {
        QString text;
        QString locale;
        qsizetype afterSounds = 0;  // sounds played before it
    };

    // `sounds` are the sounds recorded beside it, played so far.
    explicit RecordingSpeaker(const QStringList &sounds) : sounds_(sounds) {}
    RecordingSpeaker(const RecordingSpeaker &) = delete;
    RecordingSpeaker &operator=(const RecordingSpeaker &) = delete;

    std::vector<Sentence> said;
    int cutOffs = 0;  // stops, and sentences that cut off what was said
    bool on = true;

    void say(const QString &sentence, const QString &locale) override
    {
        ++cutOffs;
        if (on && !sentence.isEmpty())
            said.push_back({sentence, locale, sounds_.size()});
    }
    void stop() override { ++cutOffs; }
    void setOn(bool isOn) override
    {
        on = isOn;
        if (!on)
            ++cutOffs;
    }

private:
    const QStringList &sounds_;
};

}  // namespace zorbatel::testing
