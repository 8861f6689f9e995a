#pragma once

#include "Speaker.h"

#include <QSizeF>
#include <QString>

class QWidget;

namespace zorbatel {

enum class MessageButtons { Ok, YesNo };  // YesNo: Yes is the default
enum class MessageIcon { None, Information, Question };
enum class MessageAnswer { Ok, Yes, No };

// The words on the buttons of a box, plain text, in the program's language
// rather than the desktop's.
struct ButtonTexts {
    QString yes;
    QString no;
    QString ok;

    // These texts, each one missing taken from `fallback`.
    ButtonTexts orElse(const ButtonTexts &fallback) const
    {
        auto either = [](const QString &text, const QString &other) { return text.isEmpty() ? other : text; };
        return {either(yes, fallback.yes), either(no, fallback.no), either(ok, fallback.ok)};
    }
};

struct Message {
    QString text;  // shown as plain text
    QString title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
    // The program window that asks: the box belongs to it and stays above
    // it, whatever window the desktop thinks is active.
    QWidget *owner = nullptr;
    ButtonTexts buttonTexts;
};

// What the programs need of the desktop. Tests answer the message boxes and
// record the sounds through their own implementation.
class Services {
public:
    virtual ~Services() = default;

    // Modal; returns the button pressed.
    virtual MessageAnswer messageBox(const Message &message) = 0;
    // Returns at once; a new sound cuts off the one playing; a missing or
    // unreadable file gives the system beep.
    virtual void playSound(const QString &path) = 0;
    // What is said aloud, after the sound just played.
    virtual Speaker &speaker() = 0;
    // The running program's folder, without a trailing separator.
    virtual QString programFolder() const = 0;
    // The program's own title, used where a box has no title of its own.
    virtual QString programTitle() const = 0;
    virtual QSizeF screenSizeTwips() const = 0;
    // Ends the program at once: every window goes, no handler runs after.
    virtual void endProgram() = 0;
};

}  // namespace zorbatel
