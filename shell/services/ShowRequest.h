#pragma once

#include <QLocalServer>
#include <QString>

#include <functional>

namespace zorbatel {

// A later start asks the running copy, through a local socket in the user's
// own runtime folder, to bring its current window to the front. Not a
// QObject: its meta-object would pull Qt Network into edition 1 as well.
class ShowRequestListener {
public:
    // Any socket left at `socketPath` is removed first: the caller holds the
    // lock, so it belongs to a copy that has ended.
    ShowRequestListener(const QString &socketPath, std::function<void()> show);

    bool isListening() const { return server_.isListening(); }
    QString errorString() const { return server_.errorString(); }

private:
    void accept();

    QLocalServer server_;
    std::function<void()> show_;
};

// Sends the request and returns whether a copy listening there took it.
bool sendShowRequest(const QString &socketPath);

}  // namespace zorbatel
