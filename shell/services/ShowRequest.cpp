#include "ShowRequest.h"

#include <QLocalSocket>

namespace zorbatel {

namespace {
const QByteArray Request = QByteArrayLiteral("show\n");
// Long enough for a copy that is busy drawing, short enough that a copy
// that hangs cannot keep a second start waiting.
constexpr int WaitMs = 2000;
}  // namespace

ShowRequestListener::ShowRequestListener(const QString &socketPath, std::function<void()> show)
    : show_(std::move(show))
{
    QLocalServer::removeServer(socketPath);
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] { accept(); });
    server_.listen(socketPath);
}

void ShowRequestListener::accept()
{
    while (QLocalSocket *caller = server_.nextPendingConnection()) {
        QObject::connect(caller, &QLocalSocket::disconnected, caller, &QObject::deleteLater);
        QObject::connect(caller, &QLocalSocket::readyRead, &server_, [this, caller] {
            if (caller->bytesAvailable() < Request.size())
                return;
            // One request per connection; anything else is not ours to answer.
            const bool asked = caller->read(Request.size()) == Request;
            caller->disconnectFromServer();
            if (asked)
                show_();
        });
    }
}

bool sendShowRequest(const QString &socketPath)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(WaitMs))
        return false;
    socket.write(Request);
    const bool sent = socket.waitForBytesWritten(WaitMs);
    socket.disconnectFromServer();
    return sent;
}

}  // namespace zorbatel
