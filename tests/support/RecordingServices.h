#pragma once

#include "RecordingSpeaker.h"
#include "shell/services/Services.h"

#include <QStringList>

#include <deque>

namespace zorbatel::testing {

// Answers message boxes from a script and records them and every sound, so
// no test blocks on a modal dialog or needs an audio device.
class RecordingServices : public Services {
public:
    std::deque<MessageAnswer> answers;  // next answers; Yes/Ok when empty
    std::vector<Message> messages;
    QStringList sounds;
    RecordingSpeaker speech{sounds};
    QString folder = QStringLiteral("/opt/zorbatel");
    QString title = QStringLiteral("zorbatel2");
    QSizeF screen{1024 * 15.0, 768 * 15.0};
    int ended = 0;

    MessageAnswer messageBox(const Message &message) override
    {
        messages.push_back(message);
        if (message.buttons == MessageButtons::Ok)
            return MessageAnswer::Ok;
        if (answers.empty())
            return MessageAnswer::Yes;
        const MessageAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void playSound(const QString &path) override { sounds << path; }
    Speaker &speaker() override { return speech; }
    QString programFolder() const override { return folder; }
    QString programTitle() const override { return title; }
    QSizeF screenSizeTwips() const override { return screen; }
    void endProgram() override { ++ended; }
};

}  // namespace zorbatel::testing
