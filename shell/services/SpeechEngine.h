#pragma once

#include <QString>

namespace zorbatel {

// Says one sentence at a time through the desktop's speech service. It lives
// in the speech module, which a program loads at its first sentence: the
// speech libraries would cost every start, and many lessons run without
// speech. It is made, used and destroyed on the speech thread (SpeechThread),
// never on the windows' thread: the speech service may block, even while the
// engine is made.
class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;
    // Cuts off what is being said. With no service, or no voice for
    // `locale`, says nothing and tells so once on standard error.
    virtual void say(const QString &sentence, const QString &locale) = 0;
    virtual void stop() = 0;
};

// What the module exports: a new engine.
using MakeSpeechEngine = SpeechEngine *(*)();
inline constexpr char makeSpeechEngineName[] = "zorbatel_make_speech_engine";
inline constexpr char speechModuleName[] = "zorbatel_speech";

}  // namespace zorbatel
