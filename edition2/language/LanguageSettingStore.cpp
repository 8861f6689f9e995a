#include "LanguageSettingStore.h"

#include "ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace zorbatel::language {

namespace {

const QString Section = QStringLiteral("Language");
const QString Key = QStringLiteral("CurrentLanguage");

QString programFile(const QString &programFolder) {
    return QDir(programFolder).filePath(LanguageSettingStore::FileName.toString());
}

}  // namespace

QString LanguageSettingStore::defaultUserFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return config.isEmpty() ? QString() : config + QStringLiteral("/zorbatel2");
}

LanguageSettingStore::LanguageSettingStore(QString userFolder) : userFolder_(std::move(userFolder)) {}

// Empty, so never read or written, when the user has no configuration folder.
QString LanguageSettingStore::userFile() const {
    return userFolder_.isEmpty() ? QString() : QDir(userFolder_).filePath(FileName.toString());
}

std::optional<QString> LanguageSettingStore::load(const QString &programFolder) const {
    const QString user = userFile();
    if (!user.isEmpty()) {
        if (auto chosen = readProfileValue(user, Section, Key))
            return chosen;
    }
    return readProfileValue(programFile(programFolder), Section, Key);
}

void LanguageSettingStore::save(const QString &programFolder, const QString &name) const {
    const QString user = userFile();
    if (writeProfileValue(programFile(programFolder), Section, Key, name)) {
        // The program folder holds the choice again; an older copy must not shadow it.
        if (!user.isEmpty())
            QFile::remove(user);
        return;
    }
    if (!user.isEmpty() && QDir().mkpath(userFolder_))
        writeProfileValue(user, Section, Key, name);
}

}  // namespace zorbatel::language
