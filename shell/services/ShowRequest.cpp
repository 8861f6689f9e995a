#include "ShowRequest.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zorbatel {

namespace {

const QByteArray Verb = QByteArrayLiteral("show");
// "show", a blank and the token, the newline.
constexpr qsizetype MaxRequestLength = 4 + 1 + ShowRequestListener::MaxTokenLength + 1;
// Long enough for a copy that is busy drawing, short enough that a copy
// that hangs cannot keep a second start waiting.
constexpr int WaitMs = 2000;
// After the descriptors have run out, a pause before the next try: the
// waiting caller would otherwise wake the event loop again at once.
constexpr int PauseMs = 250;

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

bool waitFor(int fd, short events, const QDeadlineTimer &deadline)
{
    pollfd watched{fd, events, 0};
    int ready;
    do
        ready = ::poll(&watched, 1, static_cast<int>(deadline.remainingTime()));
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (watched.revents & events);
}

bool isToken(const QByteArray &token)
{
    return !token.isEmpty() && token.size() <= ShowRequestListener::MaxTokenLength
        && std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// The token of a whole request, empty for none; nothing for anything else.
std::optional<QByteArray> requestedToken(const QByteArray &received)
{
    if (!received.endsWith('\n'))
        return std::nullopt;
    const QByteArray line = received.chopped(1);
    if (line == Verb)
        return QByteArray();
    if (line.startsWith(Verb + ' ') && isToken(line.mid(Verb.size() + 1)))
        return line.mid(Verb.size() + 1);
    return std::nullopt;
}

}  // namespace

struct ShowRequestListener::Caller {
    QByteArray received;
    std::unique_ptr<QSocketNotifier> readable;
    std::unique_ptr<QTimer> time;
};

ShowRequestListener::ShowRequestListener(const QString &socketPath, ShowHandler show)
    : pause_(std::make_unique<QTimer>()), show_(std::move(show))
{
    const auto address = socketAddress(socketPath);
    if (!address) {
        error_ = QStringLiteral("the path is too long for a socket");
        return;
    }
    ::unlink(address->sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // The mode is set before anyone can connect: a bound socket takes no
    // connection until it listens.
    if (fd < 0 || ::bind(fd, asSocketAddress(*address), sizeof *address) != 0 || ::chmod(address->sun_path, 0600) != 0
        || ::listen(fd, MaxCallers) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        if (fd >= 0) {
            ::close(fd);
            ::unlink(address->sun_path);
        }
        return;
    }
    listenFd_ = fd;
    path_ = address->sun_path;
    listening_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    QObject::connect(listening_.get(), &QSocketNotifier::activated, listening_.get(), [this] { accept(); });
    pause_->setSingleShot(true);
    pause_->setInterval(PauseMs);
    QObject::connect(pause_.get(), &QTimer::timeout, pause_.get(), [this] { updateAccepting(); });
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
    while (callers_.size() < MaxCallers) {
        const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0 && (errno == EINTR || errno == ECONNABORTED))
            continue;
        if (fd < 0) {
            // Out of descriptors (or memory): the caller stays queued.
            if (errno != EAGAIN && errno != EWOULDBLOCK)
                pause_->start();
            break;
        }
        auto caller = std::make_unique<Caller>();
        caller->readable = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(caller->readable.get(), &QSocketNotifier::activated, caller->readable.get(),
                         [this, fd] { read(fd); });
        caller->time = std::make_unique<QTimer>();
        caller->time->setSingleShot(true);
        QObject::connect(caller->time.get(), &QTimer::timeout, caller->time.get(), [this, fd] { drop(fd); });
        caller->time->start(CallerTimeMs);
        callers_[fd] = std::move(caller);
    }
    updateAccepting();
}

// Accepting stops while the callers held are as many as taken, or for the
// pause after the descriptors ran out; the queued callers wait meanwhile.
void ShowRequestListener::updateAccepting()
{
    if (listening_)
        listening_->setEnabled(callers_.size() < MaxCallers && !pause_->isActive());
}

void ShowRequestListener::read(int fd)
{
    Caller &caller = *callers_.at(fd);
    char bytes[64];
    const auto room = static_cast<std::size_t>(MaxRequestLength - caller.received.size());
    const ssize_t got = ::recv(fd, bytes, std::min(sizeof bytes, room), 0);
    if (got < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (got > 0) {
        caller.received.append(bytes, got);
        if (!caller.received.contains('\n') && caller.received.size() < MaxRequestLength)
            return;
    }
    // One request per connection; anything else is not ours to answer.
    const std::optional<QByteArray> token = requestedToken(caller.received);
    drop(fd);
    if (token)
        show_(*token);
}

void ShowRequestListener::drop(int fd)
{
    const auto found = callers_.find(fd);
    if (found == callers_.end())
        return;
    Caller &caller = *found->second;
    // Its notifier or its timer may be the one calling: they go when the
    // event is over.
    caller.readable->setEnabled(false);
    caller.readable.release()->deleteLater();
    caller.time->stop();
    caller.time.release()->deleteLater();
    callers_.erase(found);
    ::close(fd);
    updateAccepting();
}

bool sendShowRequest(const QString &socketPath, const QByteArray &activationToken)
{
    const auto address = socketAddress(socketPath);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const QDeadlineTimer deadline(WaitMs);
    // A full queue says so at once: the copy takes its callers in turn.
    bool connected;
    while (!(connected = ::connect(fd, asSocketAddress(*address), sizeof *address) == 0)
           && (errno == EAGAIN || errno == EINTR) && !deadline.hasExpired())
        QThread::msleep(20);
    const QByteArray request = Verb + (isToken(activationToken) ? ' ' + activationToken : QByteArray()) + '\n';
    qsizetype sent = 0;
    while (connected && sent < request.size()) {
        const ssize_t wrote =
            ::send(fd, request.constData() + sent, static_cast<std::size_t>(request.size() - sent), MSG_NOSIGNAL);
        if (wrote > 0)
            sent += wrote;
        else if (wrote < 0 && errno != EINTR && !(errno == EAGAIN && waitFor(fd, POLLOUT, deadline)))
            break;
    }
    ::close(fd);
    return sent == request.size();
}

}  // namespace zorbatel
