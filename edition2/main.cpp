#include "Edition2.h"

#include "shell/CommandLine.h"
#include "shell/Main.h"
#include "shell/forms/SwitchScanner.h"
#include "shell/services/DesktopServices.h"
#include "shell/services/FontConfigWarmUp.h"
#include "shell/services/SystemLanguage.h"
#include "shell/services/SingleInstance.h"

#include <QApplication>

#include <optional>

using namespace zorbatel;

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLine line = parseCommandLine(arguments, Edition::Two);
    if (const auto status = answerCommandLine(line, Edition::Two))
        return *status;
    FontConfigWarmUp fonts;
    const SingleInstance instance(QStringLiteral("zorbatel2"));
    QApplication app(argc, argv);
    fonts.wait();
    installSystemLanguage(app);
    QApplication::setApplicationName(QStringLiteral("zorbatel2"));
    DesktopServices services(QStringLiteral("zorbatel2"));
    RandomSource random;
    edition2::Edition2 edition(services, random);
    if (!Main(edition.program(), instance.anotherCopyRuns()))
        return 0;
    std::optional<SwitchScanner> scanner;
    if (line.scanIntervalMs)
        scanner.emplace(edition.program(), *line.scanIntervalMs);
    return QApplication::exec();
}
