#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class QSocketNotifier;
class QTimer;

namespace zorbatel {

// What a later start hands the running copy: the activation token its
// launcher gave it (DESKTOP_STARTUP_ID on X11, XDG_ACTIVATION_TOKEN on
// Wayland), empty when it had none.
using ShowHandler = std::function<void(const QByteArray &activationToken)>;

// A later start asks the running copy, through a local socket in the user's
// own runtime folder, to bring its current window to the front. Plain POSIX
// sockets watched by the event loop: Qt's own local sockets would load Qt
// Network and the libraries behind it at every start, for one short line.
// Only a few callers are held at once, each for a short time, so callers
// that connect and say nothing can neither fill the descriptor table nor
// keep a later start out for long.
class ShowRequestListener {
public:
    static constexpr int MaxCallers = 4;
    static constexpr int CallerTimeMs = 1000;
    // The longest token taken; longer ones are not a launcher's.
    static constexpr int MaxTokenLength = 256;

    // Any socket left at `socketPath` is removed first: the caller holds the
    // lock, so it belongs to a copy that has ended. The socket is the user's
    // alone (mode 0600), whatever the umask.
    ShowRequestListener(const QString &socketPath, ShowHandler show);
    ~ShowRequestListener();
    ShowRequestListener(const ShowRequestListener &) = delete;
    ShowRequestListener &operator=(const ShowRequestListener &) = delete;

    bool isListening() const { return listenFd_ >= 0; }
    QString errorString() const { return error_; }

private:
    struct Caller;
    void accept();
    void read(int fd);
    void drop(int fd);
    void pauseAccepting();
    void updateAccepting();

    int listenFd_ = -1;
    QByteArray path_;
    QString error_;
    std::unique_ptr<QSocketNotifier> listening_;
    // Accepting waits a little after the descriptors have run out.
    std::unique_ptr<QTimer> pause_;
    std::map<int, std::unique_ptr<Caller>> callers_;
    ShowHandler show_;
};

// Sends the request with the token (printable, at most MaxTokenLength
// characters; any other is left out) and returns whether a copy listening
// there took it.
bool sendShowRequest(const QString &socketPath, const QByteArray &activationToken = {});

}  // namespace zorbatel
