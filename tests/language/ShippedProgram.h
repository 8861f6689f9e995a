#pragma once

#include "shell/Program.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"
#include "shell/windows/WindowNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace zorbatel::testing {

// zorbatel2 as installed: its program folder holds the shipped translation
// files and settings file.
inline void copyShippedTranslations(const QString &programFolder)
{
    const QString shipped = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);
    for (const QString &name : QDir(shipped).entryList(QDir::Files)) {
        if (!QFile::copy(shipped + u'/' + name, programFolder + u'/' + name))
            qFatal("cannot copy %s", qPrintable(name));
    }
}

// A program folder with the shipped files, and a configuration folder of
// its own, so the user's own settings stay out of reach.
struct ShippedProgramFolders {
    QTemporaryDir program;
    QTemporaryDir config;

    ShippedProgramFolders()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        copyShippedTranslations(program.path());
    }
};

inline QString captionOf(const Form &window, const QString &control, int index = -1)
{
    return window.control(control, index)->caption();
}

inline Control *languageEntry(Form &menu, const QString &language)
{
    for (Control *control : menu.controls()) {
        if (control->name() == names::menu::LanguageEntries && control->caption() == language)
            return control;
    }
    return nullptr;
}

// Presses "Avvio" on the start window; true when the menu is open then.
inline bool openMenu(Program &program)
{
    emit program.startWindow().control(names::start::Go)->clicked();
    return program.menuWindow().isLoaded();
}

}  // namespace zorbatel::testing
