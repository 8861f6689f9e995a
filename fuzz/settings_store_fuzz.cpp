// libFuzzer target: the language settings as files on disk, read and
// written as zorbatel2 does.
//
// Each input makes the three settings files of an installed program (the
// user's own, the class-wide default, the program folder's), each missing,
// a regular file with bytes of the input, a pipe or a folder. Then:
//   - the choice read is the first name found along user, class, program;
//   - a write of the user's file that fails at one step (as a full disk
//     would) leaves the file byte for byte and no other file; one that
//     succeeds reads back and keeps every other value;
//   - saving the choice as the language menu does never touches the class
//     or program folder, and reads back when the user's file can take it.
#include "ScratchFolder.h"

#include "edition2/language/LanguageSettingStore.h"
#include "shell/files/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <sys/stat.h>

using namespace zorbatel::language;
using namespace zorbatel::files;

namespace {

const QString Section = QStringLiteral("Language");
const QString Key = QStringLiteral("CurrentLanguage");
constexpr std::array<const char16_t *, 3> Names{{u"Italiano", u"Español", u"日本語"}};

// On standard output: the refusals of pipes and folders, told on standard
// error, are noise here, and the run closes it (run_fuzz.sh ... -close_fd_mask=2).
void fail(const char *what, const QString &detail = {})
{
    std::fprintf(stdout, "settings fault: %s: %s\n", what, qPrintable(detail.left(200)));
    std::fflush(stdout);
    std::abort();
}

QString folder(const char *relative) { return scratchFolder() + u'/' + QLatin1String(relative); }
QString fileIn(const QString &where) { return where + QStringLiteral("/LangSetting.ini"); }

enum class Kind { Missing, Regular, Pipe, Folder };

void make(const QString &where, Kind kind, const std::string &bytes)
{
    QDir(where).removeRecursively();
    QDir().mkpath(where);
    const QString path = fileIn(where);
    if (kind == Kind::Regular) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            std::abort();
    } else if (kind == Kind::Pipe) {
        if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
            std::abort();
    } else if (kind == Kind::Folder) {
        QDir().mkpath(path);
    }
}

// Everything in a folder, names and bytes, to see that nothing changed.
QByteArray snapshot(const QString &where)
{
    QByteArray all;
    for (const QFileInfo &entry :
         QDir(where).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        all += entry.fileName().toUtf8() + '\0';
        if (entry.isFile() && !entry.isSymLink()) {
            QFile file(entry.filePath());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        all += '\0';
    }
    return all;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString system = folder("usr");
    const QString program = folder("usr/lib/zorbatel");
    const QString user = folder("home/.config/zorbatel2");
    const QString classWide = folder("etc/zorbatel");
    const std::array<QString, 3> order{user, classWide, program};

    const int failAt = input.ConsumeIntegralInRange(0, 5);  // 5: no step fails
    const QString name = QString::fromUtf16(Names[input.ConsumeIntegralInRange<std::size_t>(0, Names.size() - 1)]);
    std::array<Kind, 3> kinds{};
    for (Kind &kind : kinds)
        kind = static_cast<Kind>(input.ConsumeIntegralInRange(0, 3));
    make(user, kinds[0], input.ConsumeRandomLengthString());
    make(classWide, kinds[1], input.ConsumeRandomLengthString());
    make(program, kinds[2], input.ConsumeRemainingBytesAsString());

    const LanguageSettingStore store(user, classWide, system);
    std::optional<QString> expected;
    for (const QString &where : order) {
        const auto value = readProfileValue(fileIn(where), Section, Key);
        if (value && value->toUcs4().size() > ProfileValues::MaxValueLength)
            fail("a value longer than the longest a reader gives", *value);
        if (value && !value->isEmpty()) {
            expected = value;
            break;
        }
        if (value)
            expected = QString();
    }
    if (store.load(program) != expected)
        fail("not the first name along user, class, program", expected.value_or(QStringLiteral("<none>")));

    // One write of the user's file, failing at a step.
    const QByteArray before = snapshot(user);
    const auto oldValues = readProfile(fileIn(user));
    const ProfileWrite written = writeProfileValue(fileIn(user), Section, Key, name, [&](ReplaceStep step) {
        return static_cast<int>(step) == failAt ? std::make_error_code(std::errc::no_space_on_device)
                                                : std::error_code();
    });
    // Only the last sync failed: the new file is in place.
    const bool replaced = written
        || (failAt == static_cast<int>(ReplaceStep::SyncFolder) && written.error == std::errc::no_space_on_device);
    if (!replaced && snapshot(user) != before)
        fail("a failed write changed the user's folder");
    if (replaced) {
        if (readProfileValue(fileIn(user), Section, Key) != name)
            fail("the written name does not read back");
        const auto newValues = readProfile(fileIn(user));
        for (const QString &other : {QStringLiteral("Other"), QStringLiteral("FormMenu")})
            if (oldValues && newValues->value(other, Key) != oldValues->value(other, Key))
                fail("writing the language changed another value", other);
        if (QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size() != 1)
            fail("a write left a file beside the settings");
    }

    // The language menu's save: only the user's own file may change.
    const QByteArray classBefore = snapshot(classWide);
    const QByteArray programBefore = snapshot(program);
    const bool saved = static_cast<bool>(store.save(program, name));
    if (snapshot(classWide) != classBefore || snapshot(program) != programBefore)
        fail("saving the choice of an installed program wrote outside the user's folder");
    if (saved != (kinds[0] != Kind::Pipe && kinds[0] != Kind::Folder))
        fail("the user's file was not written, or written in the place of a pipe or a folder");
    if (saved && store.load(program) != name)
        fail("the saved choice does not come first", name);
    return 0;
}
