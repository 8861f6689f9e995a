#include "ShowRequest.h"

#include <QByteArray>
#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zorbatel {

namespace {

const QByteArray Request = QByteArrayLiteral("show\n");
// Long enough for a copy that is busy drawing, short enough that a copy
// that hangs cannot keep a second start waiting.
constexpr int WaitMs = 2000;

std::optional<sockaddr_un> socketAddress(const QString &socketPath)
{
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return address;
}

const sockaddr *asSocketAddress(const sockaddr_un &address) { return reinterpret_cast<const sockaddr *>(&address); }

bool waitFor(int fd, short events)
{
    pollfd watched{fd, events, 0};
    int ready;
    do
        ready = ::poll(&watched, 1, WaitMs);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & events);
}

}  // namespace

struct ShowRequestListener::Caller {
    QByteArray received;
    std::unique_ptr<QSocketNotifier> readable;
};

ShowRequestListener::ShowRequestListener(const QString &socketPath, std::function<void()> show) : show_(std::move(show))
{
    const auto address = socketAddress(socketPath);
    if (!address) {
        error_ = QStringLiteral("the path is too long for a socket");
        return;
    }
    ::unlink(address->sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, asSocketAddress(*address), sizeof *address) != 0 || ::listen(fd, 4) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0)
            ::close(fd);
        return;
    }
    listenFd_ = fd;
    path_ = address->sun_path;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(), [this] { accept(); });
}

ShowRequestListener::~ShowRequestListener()
{
    // Each notifier goes before its descriptor is closed.
    std::vector<int> callerFds;
    for (const auto &entry : callers_)
        callerFds.push_back(entry.first);
    callers_.clear();
    for (const int fd : callerFds)
        ::close(fd);
    listening_.reset();
    if (listenFd_ >= 0) {
        ::close(listenFd_);
        ::unlink(path_.constData());
    }
}

void ShowRequestListener::accept()
{
    int fd;
    while ((fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0) {
        auto caller = std::make_unique<Caller>();
        caller->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(caller->readable.get(), &QSocketNotifier::activated, caller->readable.get(),
                         [this, fd] { read(fd); });
        callers_[fd] = std::move(caller);
    }
}

void ShowRequestListener::read(int fd)
{
    Caller &caller = *callers_.at(fd);
    char bytes[16];
    const qsizetype wanted = Request.size() - caller.received.size();
    const ssize_t got = ::recv(fd, bytes, static_cast<std::size_t>(wanted), 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got > 0)
        caller.received.append(bytes, got);
    if (got > 0 && caller.received.size() < Request.size())
        return;
    // One request per connection; anything else is not ours to answer.
    const bool asked = caller.received == Request;
    // Its notifier is the one calling: it goes when the event is over.
    caller.readable->setEnabled(false);
    caller.readable.release()->deleteLater();
    callers_.erase(fd);
    ::close(fd);
    if (asked)
        show_();
}

bool sendShowRequest(const QString &socketPath)
{
    const auto address = socketAddress(socketPath);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    bool connected = ::connect(fd, asSocketAddress(*address), sizeof *address) == 0;
    if (!connected && (errno == EAGAIN || errno == EINPROGRESS) && waitFor(fd, POLLOUT)) {
        int error = 0;
        socklen_t size = sizeof error;
        connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    qsizetype sent = 0;
    while (connected && sent < Request.size()) {
        const ssize_t wrote =
            ::send(fd, Request.constData() + sent, static_cast<std::size_t>(Request.size() - sent), MSG_NOSIGNAL);
        if (wrote > 0)
            sent += wrote;
        else if (wrote < 0 && errno != EINTR && !(errno == EAGAIN && waitFor(fd, POLLOUT)))
            break;
    }
    ::close(fd);
    return sent == Request.size();
}

}  // namespace zorbatel
