#pragma once

#include <QPointer>
#include <QWidget>

class QMenuBar;

namespace zorbatel {

class Form;
class NoticeView;

// The top-level widget of a loaded window: borderless, with an optional menu
// bar above the client area that holds the controls. Every window of a
// program shows the desktop one title and role, so a taskbar keeps them as
// one program whichever window is open.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Form &form, bool withMenuBar, const QString &programTitle);

    QMenuBar *menuBar() const { return menuBar_; }
    QWidget *client() const { return client_; }
    int menuBarHeight() const;
    // Places the menu bar and the client area inside the window.
    void layoutChildren();
    // The keyboard walks the menu bar from its first entry (F10), until a
    // command is chosen or Escape gives the focus back.
    void enterMenuBar();
    void leaveMenuBar();
    // The focus of the window, or the one it had before the menu bar took it.
    QWidget *focusOutsideMenuBar() const;
    // Tells a screen reader, wherever the focus is.
    void announce(const QString &sentence);
    // The icon is drawn just after the window's first paint: drawing its
    // colour-emoji picture first would hold back the program's first window
    // by a few milliseconds, and no one sees an icon that soon.
    void setIconAfterFirstPaint(QString picture);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    // The arrow keys pressed on any control of the window.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Form &form_;
    QMenuBar *menuBar_ = nullptr;
    QWidget *client_ = nullptr;
    NoticeView *notice_ = nullptr;
    QPointer<QWidget> focusBeforeMenuBar_;
    QString pendingIcon_;
};

}  // namespace zorbatel
