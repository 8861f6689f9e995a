#pragma once

#include <QWidget>

class QMenuBar;

namespace zorbatel {

class Form;

// The top-level widget of a loaded window: borderless, with an optional menu
// bar above the client area that holds the controls.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    FormWindow(Form &form, bool withMenuBar);

    QMenuBar *menuBar() const { return menuBar_; }
    QWidget *client() const { return client_; }
    int menuBarHeight() const;
    // Places the menu bar and the client area inside the window.
    void layoutChildren();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    Form &form_;
    QMenuBar *menuBar_ = nullptr;
    QWidget *client_ = nullptr;
};

}  // namespace zorbatel
