// Translations a school adds in the local translation folders, never among
// the package's files: offered, read, listed and accepted as class language
// like the shipped ones; of two files of one name the one of the earlier
// folder (/etc/zorbatel/languages, /usr/local/share/zorbatel/languages, the
// program folder) is read.
#include "FixtureWindows.h"
#include "LanguageFixture.h"

#include "edition2/language/LanguageCommands.h"
#include "edition2/language/TranslationFiles.h"
#include "shell/CommandLine.h"
#include "shell/files/ProfileFile.h"
#include "shell/forms/Control.h"

#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// Builds the smallest translation file: a [Strings] section whose key 0001 holds the quoted text,
// with CRLF line ends. The tests read 0001 back to see which file was used.
QByteArray quitQuestion(const QByteArray &text) { return "[Strings]\r\n0001=\"" + text + "\"\r\n"; }

// Writes `bytes` as `name` in the folder, made when missing.
void writeIn(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QVERIFY(QDir().mkpath(folder));
    writeFixtureFile(QDir(folder).filePath(name), bytes);
}

// Keeps the order translationFiles returns, so the comparisons check order as well as contents.
QStringList languages(const QList<language::TranslationFile> &files)
{
    QStringList names;
    for (const language::TranslationFile &file : files)
        names << file.language;
    return names;
}

}  // namespace

class LocalTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void foldersComeInTheirOrder();
    void everyFolderAddsItsLanguages();
    void earlierFolderWinsForAName_data();
    void earlierFolderWinsForAName();
    void menuOffersALocalLanguageAndReadsIt();
    void commandsTakeALocalLanguage();
};

void LocalTranslationsTest::foldersComeInTheirOrder()
{
    QCOMPARE(language::LocalTranslationFolders,
             (QStringList{"/etc/zorbatel/languages", "/usr/local/share/zorbatel/languages"}));
    // The program folder is searched last, after both local folders.
    QCOMPARE(language::translationFolders(QStringLiteral("/usr/lib/zorbatel")),
             (QStringList{"/etc/zorbatel/languages", "/usr/local/share/zorbatel/languages", "/usr/lib/zorbatel"}));
}

// A missing local folder, as on most machines, adds nothing.
void LocalTranslationsTest::everyFolderAddsItsLanguages()
{
    LanguageFixture fixture;
    const QStringList local = fixture.localTranslationFolders();
    fixture.write("English.lng", quitQuestion("Quit?"));
    writeIn(local[1], "Lietuvių.lng", quitQuestion("Išeiti?"));
    // The list is built once, before local[0] holds a file. The later call still finds Cymraeg, so
    // the folders are scanned on each call, not when the list is made.
    const QStringList folders = language::translationFolders(fixture.programDir.path(), local);
    QCOMPARE(languages(language::translationFiles(folders)), (QStringList{"English", "Lietuvių"}));

    writeIn(local[0], "Cymraeg.lng", quitQuestion("Gadael?"));
    // Names come out sorted, not grouped by folder: Cymraeg from folder 0, English from the
    // program folder, Lietuvių from folder 1.
    QCOMPARE(languages(language::translationFiles(folders)), (QStringList{"Cymraeg", "English", "Lietuvių"}));
}

void LocalTranslationsTest::earlierFolderWinsForAName_data()
{
    QTest::addColumn<QList<int>>("holders");  // the folders that hold English.lng: 0, 1 local, 2 the program's
    QTest::addColumn<int>("read");
    // In every row the folder read is the lowest index among the holders.
    QTest::newRow("configuration folder over the shipped file") << QList<int>{0, 2} << 0;
    QTest::newRow("local data folder over the shipped file") << QList<int>{1, 2} << 1;
    QTest::newRow("configuration folder over the local data folder") << QList<int>{0, 1, 2} << 0;
    QTest::newRow("shipped file alone") << QList<int>{2} << 2;
}

// The one file listed is the one every lookup reads.
void LocalTranslationsTest::earlierFolderWinsForAName()
{
    QFETCH(QList<int>, holders);
    QFETCH(int, read);
    LanguageFixture fixture;
    const QStringList folders =
        language::translationFolders(fixture.programDir.path(), fixture.localTranslationFolders());
    // Each copy carries its folder's index, so the text read back tells which folder won.
    for (const int holder : holders)
        writeIn(folders[holder], "English.lng", quitQuestion("Quit? (folder " + QByteArray::number(holder) + ")"));
    const QByteArray expected = "Quit? (folder " + QByteArray::number(read) + ")";

    const QList<language::TranslationFile> files = language::translationFiles(folders);
    // Copies of one name collapse to one entry, however many folders hold it.
    QCOMPARE(files.size(), 1);
    // filePath holds encoded bytes, hence decodeName before comparing it with the winning folder's
    // path.
    QCOMPARE(QFile::decodeName(files[0].filePath), QDir(folders[read]).filePath(QStringLiteral("English.lng")));
    QCOMPARE(language::readTranslation(folders, "English")->value("Strings", "0001"), QString::fromUtf8(expected));
    // Typed in other letter case, the same file.
    QCOMPARE(language::readTranslation(folders, "english")->value("Strings", "0001"), QString::fromUtf8(expected));
    // With English chosen in the program folder's setting, the module's own lookup must give the
    // same winning text.
    fixture.write("LangSetting.ini", settingFile("English"));
    QCOMPARE(fixture.module.LanguageString("0001"), QString::fromUtf8(expected));
}

void LocalTranslationsTest::menuOffersALocalLanguageAndReadsIt()
{
    LanguageFixture fixture;
    fixture.write("English.lng", "[FormMenu]\r\nCommand1.Caption=\"Exit\"\r\n");
    // Deutsch exists only in the first local folder.
    writeIn(fixture.localTranslationFolders()[0], "Deutsch.lng", "[FormMenu]\r\nCommand1.Caption=\"Ende\"\r\n");
    Form &menu = fixture.loaded(menuWindowDesign());

    fixture.module.MLSFillMenuLanguages(menu);
    // Entries are in name order across folders, so the local Deutsch takes index 0.
    QCOMPARE(menu.control(names::menu::LanguageEntries, 0)->caption(), "Deutsch");
    QCOMPARE(menu.control(names::menu::LanguageEntries, 1)->caption(), "English");

    // Index 0 picks Deutsch. The menu's captions come from its file, and the choice is written to
    // the program folder's LangSetting.ini.
    fixture.module.SwitchLanguage(menu, 0);
    QCOMPARE(menu.control(names::menu::Exit)->caption(), "Ende");
    QCOMPARE(files::readProfileValue(fixture.programFile("LangSetting.ini"), "Language", "CurrentLanguage"),
             std::optional<QString>("Deutsch"));
}

void LocalTranslationsTest::commandsTakeALocalLanguage()
{
    LanguageFixture fixture;
    fixture.write("English.lng", quitQuestion("Quit?"));
    writeIn(fixture.localTranslationFolders()[1], "Lietuvių.lng", quitQuestion("Išeiti?"));
    const QStringList folders =
        language::translationFolders(fixture.programDir.path(), fixture.localTranslationFolders());

    const CommandAnswer listed = language::listLanguages(folders);
    QCOMPARE(listed.status, int(ExitDone));
    // The output has one name per line, each ending in a newline.
    QCOMPARE(listed.output, QString::fromUtf8("English\nLietuvių\n"));

    const QString classFolder = fixture.userDir.filePath(QStringLiteral("class"));
    // Lower-case input is accepted, and the stored name keeps the file's spelling. The choice
    // lands in the class folder's LangSetting.ini.
    const CommandAnswer set = language::setClassLanguage(
        QString::fromUtf8("lietuvių"), folders, language::LanguageSettingStore(QString(), classFolder));
    QCOMPARE(set.status, int(ExitDone));
    QCOMPARE(files::readProfileValue(QDir(classFolder).filePath(QStringLiteral("LangSetting.ini")), "Language",
                                     "CurrentLanguage"),
             std::optional<QString>(QString::fromUtf8("Lietuvių")));

    // No file in any folder: the message names every folder looked in.
    const QStringList empty{fixture.localDir.filePath(QStringLiteral("empty")), fixture.programDir.filePath("none")};
    const CommandAnswer none = language::listLanguages(empty);
    // An empty search fails with its own status instead of giving an empty list.
    QCOMPARE(none.status, int(ExitNoSuchLanguage));
    for (const QString &folder : empty)
        QVERIFY2(none.message.contains(folder), qPrintable(none.message));
}

QTEST_MAIN(LocalTranslationsTest)
#include "LocalTranslationsTest.moc"
