// A language chosen in the menu that cannot be kept (a full home folder, a
// configuration folder the user may not write, the superuser in another
// user's home): the screen speaks it until the program ends, a box owned by
// the menu says so in that language, and nothing is written where it must
// not be.
#include "tests/support/FixtureFiles.h"
#include "tests/support/FolderLock.h"
#include "tests/support/ProgramFixture.h"
#include "tests/support/StandardErrorCapture.h"
#include "tests/support/TmpfsMount.h"

#include "shell/BoxTexts.h"
#include "shell/forms/Control.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <unistd.h>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

const QByteArray NotSavedInEnglish = "The chosen language could not be saved.";
const QByteArray OtherHomeInEnglish = "Run as administrator in another user's folder.";

// An installed program (its folder counts as the system's) with two
// languages, and a home folder of its own.
struct InstalledProgram {
    QTemporaryDir root;
    QString program() const { return root.filePath(QStringLiteral("usr/lib/zorbatel")); }
    QString home() const { return root.filePath(QStringLiteral("home/pupil")); }
    QString userFolder() const { return home() + QStringLiteral("/.config/zorbatel2"); }
    QString userFile() const { return userFolder() + QStringLiteral("/LangSetting.ini"); }

    InstalledProgram()
    {
        QDir().mkpath(program());
        QDir().mkpath(home());
        writeFixtureFile(QDir(program()).filePath("English.lng"),
                         "[FormMenu]\r\nCommand1.Caption=\"Exit\"\r\n"
                         "[Strings]\r\nBox.Language.NotSaved=\""
                             + NotSavedInEnglish + "\"\r\nBox.Language.NotSavedOtherHome=\"" + OtherHomeInEnglish
                             + "\"\r\n");
        writeFixtureFile(QDir(program()).filePath("Deutsch.lng"), "[FormMenu]\r\nCommand1.Caption=\"Beenden\"\r\n");
    }

    language::LanguageSettingStore store() const
    {
        return language::LanguageSettingStore(userFolder(), root.filePath(QStringLiteral("etc/zorbatel")),
                                              root.filePath(QStringLiteral("usr")));
    }
};

// The program over the installed one, its menu open.
struct MenuOpen {
    explicit MenuOpen(const InstalledProgram &installed) : f(2, installed.store(), {})
    {
        f.services.folder = installed.program();
        f.menu().show();
    }
    Control &entry(const QString &language)
    {
        for (Control *control : f.menu().controls())
            if (control->name() == names::menu::LanguageEntries && control->caption() == language)
                return *control;
        qFatal("no entry %s", qPrintable(language));
    }
    QString exitCaption() const { return F::caption(f.menu(), names::menu::Exit); }
    using F = ProgramFixture;
    F f;
};

}  // namespace

class UnkeptChoiceTest : public QObject {
    Q_OBJECT
private slots:
    void fullHomeHoldsTheChoiceForTheRun();
    void unwritableConfigurationHoldsTheChoiceForTheRun();
    void superuserWritesNothingInAnotherUsersHome();
    void aChoiceKeptLaterIsNotTold();
};

void UnkeptChoiceTest::fullHomeHoldsTheChoiceForTheRun()
{
    const InstalledProgram installed;
    QVERIFY(QDir().mkpath(installed.userFolder()));
    const TmpfsMount home(installed.userFolder(), QStringLiteral("size=64k"));
    if (!home.mounted())
        QSKIP("cannot mount a file system here");
    writeFixtureFile(installed.userFile(), settingFile("Deutsch"));
    QVERIFY(fillFileSystem(installed.userFolder()));
    MenuOpen menu(installed);
    QCOMPARE(menu.exitCaption(), "Beenden");

    const StandardErrorCapture err;
    emit menu.entry("English").clicked();

    QCOMPARE(menu.exitCaption(), "Exit");
    QCOMPARE(menu.f.services.messages.size(), size_t(1));
    QCOMPARE(menu.f.services.messages[0].text, QString::fromUtf8(NotSavedInEnglish));
    QCOMPARE(menu.f.services.messages[0].owner, menu.f.menu().window());
    QVERIFY2(err.text().contains(installed.userFile()) && err.text().contains("No space left on device"),
             qPrintable(err.text()));
    QCOMPARE(fileContents(installed.userFile()), settingFile("Deutsch"));
    // The menu read again (as when it opens anew) keeps the choice of this run.
    menu.f.menu().close();
    menu.f.menu().show();
    QCOMPARE(menu.exitCaption(), "Exit");
}

// A configuration folder made by the superuser (as after `sudo -E`).
void UnkeptChoiceTest::unwritableConfigurationHoldsTheChoiceForTheRun()
{
    const InstalledProgram installed;
    const QString config = installed.home() + QStringLiteral("/.config");
    QVERIFY(QDir().mkpath(config));
    const FolderLock lock(config);
    if (!lock.locked())
        QSKIP("cannot make a folder that the superuser may not write into here");
    MenuOpen menu(installed);

    emit menu.entry("English").clicked();

    QCOMPARE(menu.exitCaption(), "Exit");
    QCOMPARE(menu.f.services.messages.size(), size_t(1));
    QCOMPARE(menu.f.services.messages[0].text, QString::fromUtf8(NotSavedInEnglish));
    QVERIFY(!QDir(installed.userFolder()).exists());
}

// `sudo` keeping the pupil's HOME: the superuser's program makes no folder
// of its own there, and says why.
void UnkeptChoiceTest::superuserWritesNothingInAnotherUsersHome()
{
    if (::geteuid() != 0)
        QSKIP("needs the superuser");
    const InstalledProgram installed;
    const uid_t pupil = 65534;  // nobody
    QVERIFY(::chown(QFile::encodeName(installed.home()).constData(), pupil, pupil) == 0);
    MenuOpen menu(installed);

    const StandardErrorCapture err;
    emit menu.entry("English").clicked();

    QCOMPARE(menu.exitCaption(), "Exit");
    QCOMPARE(menu.f.services.messages.size(), size_t(1));
    QCOMPARE(menu.f.services.messages[0].text, QString::fromUtf8(OtherHomeInEnglish));
    QVERIFY(QDir(installed.home()).isEmpty());
    QVERIFY2(err.text().contains(installed.userFolder()), qPrintable(err.text()));
}

// A language without the notice in its file tells it in Italian; a choice
// that can be kept again is kept and told nothing.
void UnkeptChoiceTest::aChoiceKeptLaterIsNotTold()
{
    const InstalledProgram installed;
    const QString config = installed.home() + QStringLiteral("/.config");
    QVERIFY(QDir().mkpath(config));
    std::optional<FolderLock> lock(std::in_place, config);
    if (!lock->locked())
        QSKIP("cannot make a folder that the superuser may not write into here");
    MenuOpen menu(installed);
    emit menu.entry("Deutsch").clicked();
    QCOMPARE(menu.f.services.messages.size(), size_t(1));
    QCOMPARE(menu.f.services.messages[0].text, BoxTexts::text({}, "Language.NotSaved"));

    lock.reset();
    emit menu.entry("English").clicked();
    QCOMPARE(menu.f.services.messages.size(), size_t(1));
    QCOMPARE(fileContents(installed.userFile()), QByteArray("[Language]\nCurrentLanguage=English\n"));
}

QTEST_MAIN(UnkeptChoiceTest)
#include "UnkeptChoiceTest.moc"
