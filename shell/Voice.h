#pragma once

#include "speech/Sentences.h"

#include <QString>

#include <functional>

namespace zorbatel {

class Program;

// What the program says aloud, in the language it speaks, through the
// desktop's speaker: while the run may speak (the command line or the class
// setting) and the sounds and the voice are switched on.
class Voice {
public:
    explicit Voice(Program &program) : program_(program) {}

    // Whether this run may speak at all.
    void allow(bool allowed);
    // The sounds or the voice were switched on or off.
    void followSwitches();
    bool isOn() const;

    // Says what `make` makes of the language's sentences; where the
    // language lacks a text, only cuts off what is being said.
    void say(const std::function<QString(const speech::Sentences &)> &make);
    // Says a text that the program shows in its language (a control's name,
    // a question), where the language is spoken at all.
    void sayShown(const QString &text);
    void stop();

private:
    Program &program_;
    bool allowed_ = true;
};

}  // namespace zorbatel
