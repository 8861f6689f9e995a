#pragma once

#include <QSizeF>
#include <QString>

namespace zorbatel {

enum class MessageButtons { Ok, YesNo };  // YesNo: Yes is the default
enum class MessageIcon { None, Information, Question };
enum class MessageAnswer { Ok, Yes, No };

// What the programs need of the desktop. Tests answer the message boxes and
// record the sounds through their own implementation.
class Services {
public:
    virtual ~Services() = default;

    // Modal; shows the text as plain text.
    virtual MessageAnswer messageBox(const QString &text, const QString &title, MessageButtons buttons,
                                     MessageIcon icon) = 0;
    // Returns at once; a new sound cuts off the one playing; a missing or
    // unreadable file gives the system beep.
    virtual void playSound(const QString &path) = 0;
    // The running program's folder, without a trailing separator.
    virtual QString programFolder() const = 0;
    // The program's own title, used where a box has no title of its own.
    virtual QString programTitle() const = 0;
    virtual QSizeF screenSizeTwips() const = 0;
    // Ends the program at once: every window goes, no handler runs after.
    virtual void endProgram() = 0;
};

}  // namespace zorbatel
