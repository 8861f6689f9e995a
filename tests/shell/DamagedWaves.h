#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <utility>
#include <vector>

namespace zorbatel::testing {

// Damaged copies of a whole 16-bit mono WAV file, as a half-copied or
// hand-edited sound folder holds them: each leaves the audio system waiting
// for bytes that never come.
inline std::vector<std::pair<QString, QByteArray>> damagedWaves(const QByteArray &whole)
{
    const qsizetype data = whole.indexOf("data", 12);
    const quint32 length = qFromLittleEndian<quint32>(whole.constData() + data + 4);
    const auto claiming = [&](quint32 claimed, qsizetype kept) {
        QByteArray damaged = whole.left(kept);
        qToLittleEndian(claimed, damaged.data() + data + 4);
        return damaged;
    };
    return {
        {QStringLiteral("empty file"), QByteArray()},
        {QStringLiteral("cut in the header"), whole.left(30)},
        {QStringLiteral("header without its data"), whole.left(data + 8)},
        {QStringLiteral("cut in the data"), whole.left(data + 8 + length / 2)},
        {QStringLiteral("header claiming more data than the file holds"), claiming(length * 4, whole.size())},
        {QStringLiteral("data ending inside a frame"), claiming(length - 1, data + 8 + length - 1)},
    };
}

}  // namespace zorbatel::testing
