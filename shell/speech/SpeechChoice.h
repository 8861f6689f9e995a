#pragma once

#include "shell/files/ClassSettings.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace zorbatel::speech {

// Whether a run may speak, in this order: --speak or --no-speak, then the
// class-wide switch [Speech] Enabled=on|off (see files::ClassSwitch), then
// on. The sounds and the voice switches of a lesson come on top.
inline constexpr files::ClassSwitch ClassSpeech{u"Speech", u"Enabled", u"Speech"};

bool speechChoice(std::optional<bool> commandLine, const QString &classFolder = files::DefaultClassFolder.toString());

// `--set-class-speech on|off` of `program`.
CommandAnswer setClassSpeech(bool on, const QString &program,
                             const QString &classFolder = files::DefaultClassFolder.toString());

}  // namespace zorbatel::speech
