#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace zorbatel {

// Qt ends a program that finds no display to open with several lines of its
// own, an abort and a core file. Held while the application object is made,
// this guard says it in one line instead and ends the program with status 1.
// What Qt says meanwhile is held back and passed on once the display is open.
class NoDisplayGuard {
public:
    explicit NoDisplayGuard(QString programName);
    ~NoDisplayGuard();
    NoDisplayGuard(const NoDisplayGuard &) = delete;
    NoDisplayGuard &operator=(const NoDisplayGuard &) = delete;

    // The display is open: Qt's messages take their usual way again.
    void release();

private:
    struct HeldMessage {
        QtMsgType type;
        QByteArray file, function, category;
        int line;
        QString text;
    };
    static void hold(QtMsgType type, const QMessageLogContext &context, const QString &text);
    [[noreturn]] void giveUp();
    void passOn();
    QString reason() const;

    QString programName_;
    QtMessageHandler previous_ = nullptr;
    QMutex mutex_;  // Qt may speak from another thread meanwhile
    std::vector<HeldMessage> held_;
};

}  // namespace zorbatel
