#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;

namespace zorbatel {

// A later start asks the running copy, through a local socket in the user's
// own runtime folder, to bring its current window to the front. Plain POSIX
// sockets watched by the event loop: Qt's own local sockets would load Qt
// Network and the libraries behind it at every start, for one short line.
class ShowRequestListener {
public:
    // Any socket left at `socketPath` is removed first: the caller holds the
    // lock, so it belongs to a copy that has ended.
    ShowRequestListener(const QString &socketPath, std::function<void()> show);
    ~ShowRequestListener();
    ShowRequestListener(const ShowRequestListener &) = delete;
    ShowRequestListener &operator=(const ShowRequestListener &) = delete;

    bool isListening() const { return listenFd_ >= 0; }
    QString errorString() const { return error_; }

private:
    struct Caller;
    void accept();
    void read(int fd);

    int listenFd_ = -1;
    QByteArray path_;
    QString error_;
    std::unique_ptr<QSocketNotifier> listening_;
    std::map<int, std::unique_ptr<Caller>> callers_;
    std::function<void()> show_;
};

// Sends the request and returns whether a copy listening there took it.
bool sendShowRequest(const QString &socketPath);

}  // namespace zorbatel
