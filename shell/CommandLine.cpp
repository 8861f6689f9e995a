#include "CommandLine.h"

#include "Edition.h"

#include <cstdio>

namespace zorbatel {

namespace {

QString usage(const Edition &edition)
{
    return QStringLiteral("Usage: %1 [OPTION]\n"
                          "A drill of the words inside and outside for young children.\n"
                          "\n"
                          "  --help       show this help and end\n"
                          "  --scan[=SECONDS]\n"
                          "               for a single switch: the focus moves by itself every SECONDS\n"
                          "               (0.5 to 60; 1.5 without a number), Space or Return acts\n"
                          "  --version    show the version and end\n")
               .arg(edition.programName())
        + edition.optionHelp();
}

bool isToolkitOption(const QString &argument)
{
    return argument.size() > 1 && argument[0] == u'-' && argument[1].isLetter();
}

bool toolkitOptionTakesValue(const QString &argument)
{
    static const QStringList withValue{
        "-platform", "-platformpluginpath", "-platformtheme", "-plugin",      "-display", "-style", "-stylesheet",
        "-session",  "-qwindowgeometry",    "-qwindowicon",   "-qwindowtitle"};
    return withValue.contains(argument);
}

// --scan gives 1.5 s; --scan=SECONDS a number from 0.5 to 60 (0 when it is
// not one). Nothing for another argument.
std::optional<int> scanInterval(const QString &argument)
{
    const QString option = QStringLiteral("--scan");
    if (argument == option)
        return 1500;
    if (!argument.startsWith(option + u'='))
        return std::nullopt;
    bool number = false;
    const double seconds = argument.mid(option.size() + 1).toDouble(&number);
    return number && seconds >= 0.5 && seconds <= 60 ? static_cast<int>(seconds * 1000 + 0.5) : 0;
}

void print(std::FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

CommandLine parseCommandLine(const QStringList &arguments, const Edition &edition)
{
    CommandLine line;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (argument == QLatin1String("--version")) {
            line.version = true;
        } else if (edition.takeOption(arguments, i, line)) {
            continue;
        } else if (const auto scan = scanInterval(argument)) {
            if (*scan > 0)
                line.scanIntervalMs = *scan;
            else if (line.error.isEmpty())
                line.error = argument;
        } else if (isToolkitOption(argument)) {
            // Qt reads these itself ("-platform wayland", "-display :1").
            if (toolkitOptionTakesValue(argument))
                ++i;
        } else if (line.error.isEmpty()) {
            line.error = argument;
        }
    }
    return line;
}

std::optional<int> answerCommandLine(const CommandLine &line, const Edition &edition)
{
    if (!line.error.isEmpty()) {
        print(stderr,
              QStringLiteral("%1: unknown option '%2'\n").arg(edition.programName(), line.error) + usage(edition));
        return ExitUsage;
    }
    if (!line.missingValue.isEmpty()) {
        print(stderr,
              QStringLiteral("%1: option '%2' needs a value\n").arg(edition.programName(), line.missingValue)
                  + usage(edition));
        return ExitUsage;
    }
    if (line.help) {
        print(stdout, usage(edition));
        return ExitDone;
    }
    if (line.version) {
        print(stdout, QStringLiteral("%1 %2\n").arg(edition.programName(), QStringLiteral(ZORBATEL_VERSION)));
        return ExitDone;
    }
    return std::nullopt;
}

}  // namespace zorbatel
