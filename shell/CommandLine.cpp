/*
 * Turns the arguments into a CommandLine and answers the options that need no display.
 * parseCommandLine walks the arguments once, offering each to --help and --version, then to the
 * edition, the record and the speech options, then --scan, Qt's own options and plain words.
 * Problems land in three fields that answerCommandLine reads before help and version, so a wrong
 * option outweighs --help.
 */
#include "CommandLine.h"

#include "Edition.h"
#include "files/OneLine.h"

#include <cstdio>

namespace zorbatel {

namespace {

const QLatin1String ScanOption("--scan");
const QLatin1String ChildOption("--child");
const QLatin1String ClassRecordOption("--set-class-record");
const QLatin1String ReportOption("--report");
const QLatin1String HtmlOption("--html");
const QLatin1String SpeakOption("--speak");
const QLatin1String NoSpeakOption("--no-speak");
const QLatin1String ClassSpeechOption("--set-class-speech");

// Inclusive bounds for --scan=SECONDS: 0.5 becomes 500 ms and 60 becomes 60000 ms.
constexpr double FastestScanSeconds = 0.5;
constexpr double SlowestScanSeconds = 60;
constexpr int DefaultScanMs = 1500;

// The edition's name fills %1 and its own option lines follow the shared ones; the exit-status
// lines match the values of ExitStatus.
QString usage(const Edition &edition)
{
    return QStringLiteral("Usage: %1 [OPTION]\n"
                          "A drill of the words inside and outside for young children.\n"
                          "\n"
                          "  --help       show this help and end\n"
                          "  --scan[=SECONDS]\n"
                          "               for a single switch: the focus moves by itself every SECONDS\n"
                          "               (0.5 to 60; 1.5 without a number), Space or Return acts\n"
                          "  --version    show the version and end\n"
                          "  --child NAME record this run for the teacher under the child's NAME\n"
                          "  --report [--html FILE] [RECORD...]\n"
                          "               print the teacher's report of the record files (without\n"
                          "               them: the user's own), or write it as a page to FILE, and end\n"
                          "  --set-class-record on|off\n"
                          "               turn the teacher's record on or off for every user of both\n"
                          "               programs (in /etc/zorbatel/LangSetting.ini; run it with sudo)\n"
                          "  --speak, --no-speak\n"
                          "               say, or do not say, the questions and answers aloud in this run\n"
                          "  --set-class-speech on|off\n"
                          "               turn speech on or off for every user of both programs (in\n"
                          "               /etc/zorbatel/LangSetting.ini; run it with sudo)\n")
               .arg(edition.programName())
        + edition.optionHelp()
        + QStringLiteral("\n"
                         "Exit status: 0 done; 1 a class setting or the report's page could not be\n"
                         "written; 2 a wrong option; 3 no such language; 4 no permission to write it;\n"
                         "5 its folder lies on a read-only file system; 6 a record file could not be read.\n");
}

// A dash then a letter, such as "-platform" or "-style": "--scan" fails because its second
// character is a dash, and "-5" fails because a digit is no letter.
bool isToolkitOption(const QString &argument)
{
    return argument.size() > 1 && argument[0] == u'-' && argument[1].isLetter();
}

bool isOption(const QString &argument) { return argument.startsWith(u'-') && argument.size() > 1; }

bool toolkitOptionTakesValue(const QString &argument)
{
    // Qt options whose value is the next argument, which the parser then skips;
    // "-platform=wayland" matches none of them and skips nothing.
    static const QStringList withValue{
        "-platform", "-platformpluginpath", "-platformtheme", "-plugin",      "-display", "-style", "-stylesheet",
        "-session",  "-qwindowgeometry",    "-qwindowicon",   "-qwindowtitle"};
    return withValue.contains(argument);
}

// --scan gives 1.5 s; --scan=SECONDS a number from 0.5 to 60, with a decimal
// point or, as teachers in comma countries type it, a decimal comma. Why
// not, for a value that is none of these.
void takeScan(const QString &argument, CommandLine &line)
{
    if (argument == ScanOption) {
        line.scanIntervalMs = DefaultScanMs;
        return;
    }
    // Drops "--scan=", which is seven characters: "--scan=1,5" leaves "1,5".
    QString value = argument.mid(ScanOption.size() + 1);
    value.replace(u',', u'.');
    bool number = false;
    const double seconds = value.toDouble(&number);
    if (number && seconds >= FastestScanSeconds && seconds <= SlowestScanSeconds) {
        // Rounded to the nearest millisecond: 0.5004 gives 500.4 + 0.5 = 500.9, which truncates to
        // 500.
        line.scanIntervalMs = static_cast<int>(seconds * 1000 + 0.5);
        return;
    }
    if (line.badValue.isEmpty())
        line.badValue = QStringLiteral("%1: %2; give the seconds of a step from 0.5 to 60, as in --scan=2 or "
                                       "--scan=1,5")
                            .arg(argument,
                                 number ? QStringLiteral("the value is out of range")
                                        : QStringLiteral("the value is not a number"));
}

// An option with a value, as "--option VALUE" or "--option=VALUE": the value,
// or nothing when `argument` is another (a missing value is noted).
std::optional<QString> valueOf(const QStringList &arguments, qsizetype &at, QLatin1String option, CommandLine &line)
{
    // `at` moves on only when the value is the next argument, so the caller's loop does not see
    // that value again.
    const QString &argument = arguments[at];
    // "--html=page.html" gives "page.html"; "--html=" gives an empty value without noting it as
    // missing.
    if (argument.startsWith(option + u'='))
        return argument.sliced(option.size() + 1);
    if (argument != option)
        return std::nullopt;
    // The next argument is taken whatever it is, so "--child --report" names a child "--report".
    if (at + 1 < arguments.size())
        return arguments[++at];
    // Still a value, though empty, so the option counts as taken and is not also reported as
    // unknown.
    line.missingValue = argument;
    return QString();
}

// `option` with on or off, as "--option on" or "--option=on", into `value`;
// false when `arguments[at]` is another option.
bool takeSwitch(const QStringList &arguments, qsizetype &at, QLatin1String option, CommandLine &line,
                std::optional<bool> &value)
{
    const auto given = valueOf(arguments, at, option, line);
    if (!given)
        return false;
    // Only lower-case on or off are accepted; the empty value of a missing one is not reported
    // twice, since missingValue is already set.
    if (*given == u"on" || *given == u"off")
        value = *given == u"on";
    else if (line.missingValue.isEmpty() && line.badValue.isEmpty())
        line.badValue = QStringLiteral("%1 %2: give on or off").arg(option, *given);
    // True even for a bad value, so the argument is not judged again as an unknown option.
    return true;
}

bool takeRecordOption(const QStringList &arguments, qsizetype &at, CommandLine &line)
{
    if (arguments[at] == ReportOption) {
        line.report = true;
    } else if (auto child = valueOf(arguments, at, ChildOption, line)) {
        line.child = std::move(*child);
    } else if (auto file = valueOf(arguments, at, HtmlOption, line)) {
        line.htmlFile = std::move(*file);
    } else if (!takeSwitch(arguments, at, ClassRecordOption, line, line.classRecord)) {
        return false;
    }
    return true;
}

bool takeSpeechOption(const QStringList &arguments, qsizetype &at, CommandLine &line)
{
    if (arguments[at] != SpeakOption && arguments[at] != NoSpeakOption)
        return takeSwitch(arguments, at, ClassSpeechOption, line, line.classSpeech);
    // With both --speak and --no-speak given, the later one wins.
    line.speak = arguments[at] == SpeakOption;
    return true;
}

void print(std::FILE *stream, const QString &text) { std::fputs(text.toLocal8Bit().constData(), stream); }

}  // namespace

CommandLine parseCommandLine(const QStringList &arguments, const Edition &edition)
{
    CommandLine line;
    QStringList words;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            line.help = true;
        } else if (argument == QLatin1String("--version")) {
            line.version = true;
        } else if (edition.takeOption(arguments, i, line) || takeRecordOption(arguments, i, line)
                   || takeSpeechOption(arguments, i, line)) {
            continue;
        } else if (argument == ScanOption || argument.startsWith(ScanOption + u'=')) {
            takeScan(argument, line);
        } else if (isToolkitOption(argument)) {
            // Qt reads these itself ("-platform wayland", "-display :1").
            if (toolkitOptionTakesValue(argument))
                ++i;
        } else if (!isOption(argument)) {
            words << argument;
        } else if (line.error.isEmpty()) {
            line.error = argument;
        }
    }
    // Words name record files for the report; anywhere else they are wrong.
    if (line.report)
        line.recordFiles = words;
    else if (!words.isEmpty() && line.error.isEmpty())
        line.error = words.first();
    // --html without --report is a bad value, unless a bad value was already found.
    if (line.htmlFile && !line.report && line.badValue.isEmpty())
        line.badValue = QStringLiteral("%1 goes with %2").arg(HtmlOption, ReportOption);
    // Any class-wide switch or a report makes this a command run without a display; an edition's
    // takeOption may already have set it.
    line.setUpCommand = line.setUpCommand || line.classRecord || line.classSpeech || line.report;
    return line;
}

std::optional<int> answerCommandLine(const CommandLine &line, const Edition &edition)
{
    const QString program = edition.programName();
    // Checked in order: unknown option, missing value, bad value, then help and version; so
    // "--help --bogus" prints the usage on standard error and ends with status 2.
    if (!line.error.isEmpty()) {
        print(stderr,
              QStringLiteral("%1: unknown option '%2'\n").arg(program, files::oneLine(line.error)) + usage(edition));
        return ExitUsage;
    }
    if (!line.missingValue.isEmpty()) {
        print(stderr,
              QStringLiteral("%1: option '%2' needs a value\n").arg(program, line.missingValue) + usage(edition));
        return ExitUsage;
    }
    if (!line.badValue.isEmpty()) {
        print(stderr, QStringLiteral("%1: %2\n").arg(program, files::oneLine(line.badValue)));
        return ExitUsage;
    }
    if (line.help) {
        print(stdout, usage(edition));
        return ExitDone;
    }
    if (line.version) {
        print(stdout, QStringLiteral("%1 %2\n").arg(program, QStringLiteral(ZORBATEL_VERSION)));
        return ExitDone;
    }
    // Nothing printed: the caller goes on to start the program or run its set-up command.
    return std::nullopt;
}

}  // namespace zorbatel
