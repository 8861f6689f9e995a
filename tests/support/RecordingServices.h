#pragma once

#include "RecordingSpeaker.h"
#include "shell/services/Services.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <deque>
#include <functional>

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

    // Each box stands as a real modal window above its window while it is
    // open, taking the keys as a box does; `beforeBox` runs as it is asked
    // for, `whileBoxOpen` while it has the keys.
    bool boxesTakeTheKeys = false;
    std::function<void()> beforeBox, whileBoxOpen;

    MessageAnswer messageBox(const Message &message) override
    {
        if (beforeBox)
            beforeBox();
        if (boxesTakeTheKeys)
            holdTheKeys(message.owner);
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

private:
    void holdTheKeys(QWidget *parent)
    {
        QDialog box(parent);
        box.setModal(true);
        QPushButton button(QStringLiteral("OK"), &box);
        box.show();
        QApplication::setActiveWindow(&box);
        if (!QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }))
            qFatal("the box did not take the keys");
        if (whileBoxOpen)
            whileBoxOpen();
        box.hide();
    }
};

}  // namespace zorbatel::testing
