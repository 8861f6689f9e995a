// libFuzzer target: the profile-file reader and writer on any bytes.
//
// Each input is written as a file and read back as the program reads
// translation and settings files; then a language name is written into it
// as the language menu does. What must hold for every input:
//   - every value read is at most the longest value a reader gives;
//   - the written name reads back, and every other value reads as before;
//   - a language name read from the file never leads out of the folder.
#include "ScratchFolder.h"

#include "edition2/language/LanguageName.h"
#include "edition2/language/TranslationFiles.h"
#include "shell/files/ProfileFile.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstdlib>

using namespace zorbatel::files;
using namespace zorbatel::language;

namespace {

struct Probe {
    const char *section;
    const char *key;
};

// Keys the programs look up, in sections that shipped files have.
constexpr std::array<Probe, 5> Probes{{{"Strings", "0001"},
                                       {"Strings", "9999"},
                                       {"FormMenu", "Command1.Caption"},
                                       {"FormZorbatel6", "Image1(2).ToolTipText"},
                                       {"Language", "Other"}}};

// Names the language menu may write: plain, with letters of Windows-1252
// and letters it cannot hold.
constexpr std::array<const char16_t *, 4> Names{{u"Italiano", u"Español", u"Ελληνικά", u"日本語"}};

const QString SettingsSection = QStringLiteral("Language");
const QString SettingsKey = QStringLiteral("CurrentLanguage");

void fail(const char *what, const QString &detail)
{
    std::fprintf(stderr, "profile file fault: %s: %s\n", what, qPrintable(detail.left(200)));
    std::abort();
}

QString value(const ProfileValues &values, const Probe &probe)
{
    return values.value(QLatin1String(probe.section), QLatin1String(probe.key));
}

void checkLength(const QString &text)
{
    if (text.toUcs4().size() > ProfileValues::MaxValueLength)
        fail("a value longer than the longest a reader gives", text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Qt notes every path with a NUL character ("Broken filename"): noise here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = scratchFolder() + QStringLiteral("/input.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }

    const std::optional<ProfileValues> before = readProfile(path);
    if (!before)
        fail("a readable file did not read", path);
    std::array<QString, Probes.size()> old;
    for (std::size_t i = 0; i < Probes.size(); ++i) {
        old[i] = value(*before, Probes[i]);
        checkLength(old[i]);
    }

    const QString stored = before->value(SettingsSection, SettingsKey);
    checkLength(stored);
    const QString translation = translationFilePath(scratchFolder(), stored);
    if (!translation.isEmpty() && !stored.isEmpty() && QFileInfo(translation).absolutePath() != scratchFolder())
        fail("a language name leads out of the program folder", stored);
    if (!translation.isEmpty() != (stored.isEmpty() || isPlainLanguageName(stored)))
        fail("a path for a name that is not plain, or none for a plain one", stored);

    const QString name = QString::fromUtf16(Names[size % Names.size()]);
    if (!writeProfileValue(path, SettingsSection, SettingsKey, name))
        fail("a writable file was not written", path);
    const std::optional<ProfileValues> after = readProfile(path);
    if (!after)
        fail("the written file did not read", path);
    if (after->value(SettingsSection, SettingsKey) != name)
        fail("the written name does not read back", after->value(SettingsSection, SettingsKey));
    for (std::size_t i = 0; i < Probes.size(); ++i)
        if (value(*after, Probes[i]) != old[i])
            fail("writing the language changed another value", QLatin1String(Probes[i].key));
    return 0;
}
