#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

namespace zorbatel {

// What a child who cannot read hears of the controls, in every window and
// box: the name of the control that the keyboard or a switch's scanning
// moves the focus to, and of one that the pointer rests on for a moment,
// where `saidAtRest` wants it said. The focus that the program moves itself
// (to "avanti" after a right answer) is not said: it would cut off the
// answer's sentence.
class SpokenControls : public QObject {
    Q_OBJECT
public:
    // How long the pointer rests on a control before its name is said.
    static constexpr std::chrono::milliseconds Rest{600};

    SpokenControls(std::function<void(const QString &name)> say, std::function<bool(const QWidget &)> saidAtRest);

    // What is said for `control`: its name for assistive tools, else the
    // words on it.
    static QString spokenName(const QWidget &control);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayResting();

    std::function<void(const QString &)> say_;
    std::function<bool(const QWidget &)> saidAtRest_;
    QPointer<QWidget> resting_;
    QTimer rest_;
};

}  // namespace zorbatel
