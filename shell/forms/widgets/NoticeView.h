#pragma once

#include <QWidget>

namespace zorbatel {

// What a window tells a screen reader without moving the focus: a
// notification for assistive tools, drawn as nothing. Screen readers speak a
// notification as it shows, wherever the focus is, where they drop changes
// of names and descriptions on objects other than the focused one (and Qt
// 6.4's bridge sends such changes without their new text).
class NoticeView : public QWidget {
    Q_OBJECT
public:
    explicit NoticeView(QWidget *client);

    void say(const QString &sentence);
};

}  // namespace zorbatel
