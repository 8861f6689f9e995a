#pragma once

#include "tests/support/FixtureFiles.h"

#include "tests/support/ProgramFixture.h"

#include <QDir>
#include <QTemporaryDir>

namespace zorbatel::testing {

// The folders of a language test: a program folder, a user configuration
// folder and local translation folders of its own, and edition 2 over them.
struct LanguageFixture {
    QTemporaryDir programDir;
    QTemporaryDir userDir;
    QTemporaryDir localDir;
    ProgramFixture f{2, settingsStore(), localTranslationFolders()};
    Program &program = f.program;
    RecordingServices &services = f.services;
    language::LanguageModule &module = static_cast<edition2::Edition2 &>(f.editionObject()).language();

    LanguageFixture()
    {
        services.folder = programDir.path();
        f.values.fallback = [] { return 0.5f; };
    }

    Form &loaded(FormDesign design) { return f.loadedWindow(std::move(design)); }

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
