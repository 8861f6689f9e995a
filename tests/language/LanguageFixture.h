#pragma once

#include "tests/support/FixtureFiles.h"

#include "edition2/language/LanguageModule.h"
#include "shell/Program.h"
#include "tests/support/RecordingServices.h"

#include <QDir>
#include <QTemporaryDir>

namespace zorbatel::testing {

// A program of edition 2 in a program folder of its own, with the language
// module plugged in, a user configuration folder and local translation
// folders of its own.
struct LanguageFixture {
    QTemporaryDir programDir;
    QTemporaryDir userDir;
    QTemporaryDir localDir;
    RecordingServices services;
    RandomSource random{[] { return 0.5f; }};
    Program program{Edition::Two, services, random};
    language::LanguageModule module{program, settingsStore(), localTranslationFolders()};

    LanguageFixture()
    {
        services.folder = programDir.path();
        program.language = &module;
    }

    QString userSettingsFolder() const { return userDir.filePath(QStringLiteral("zorbatel2")); }

    // The class-wide default of the machine stays out of reach.
    language::LanguageSettingStore settingsStore() const
    {
        return language::LanguageSettingStore(userSettingsFolder(), userDir.filePath(QStringLiteral("class")));
    }

    // The machine's own translations stay out of reach: these stand for
    // /etc/zorbatel/languages and /usr/local/share/zorbatel/languages.
    QStringList localTranslationFolders() const
    {
        return {localDir.filePath(QStringLiteral("etc")), localDir.filePath(QStringLiteral("local"))};
    }

    QString programFile(const QString &name) const { return programDir.filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const { writeFixtureFile(programFile(name), bytes); }

    // The same program started again: a fresh module over the same folders.
    std::unique_ptr<language::LanguageModule> restartedModule()
    {
        return std::make_unique<language::LanguageModule>(program, settingsStore(), localTranslationFolders());
    }
};

}  // namespace zorbatel::testing
