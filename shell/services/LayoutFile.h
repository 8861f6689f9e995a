#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QWidget;

namespace zorbatel {

// Where the named controls of the windows on screen stand, written to a file
// for tools that drive the programs from outside (the end-to-end tests), so
// that they follow the designs instead of copying them. One line a window,
// then one a control, in screen pixels:
//   window <window> <x> <y> <width> <height>
//   control <window> <control> <x> <y> <width> <height> [cut]
// A window is a top-level window or a box drawn inside one; a control is any
// widget or menu entry named after its design (`Command2`,
// `PictureDentro(3)`, the box's `boxYes`), as much of it as its parents
// leave in view, marked "cut" when it reaches out of its window. The file is replaced whole, never written in place, a
// quarter of a second after windows and controls were last shown, hidden,
// moved or resized; it is first written as a window shows, so a later start
// that only asks the running copy to show itself leaves the copy's file
// alone.
class LayoutFile : public QObject {
public:
    explicit LayoutFile(QString path);

    // The file named by ZORBATEL_LAYOUT_FILE; none when it names none.
    static std::unique_ptr<LayoutFile> fromEnvironment();

    // The lines as they stand now.
    static QByteArray describeScreen();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void write();

    QString path_;
    QTimer settled_;
};

}  // namespace zorbatel
