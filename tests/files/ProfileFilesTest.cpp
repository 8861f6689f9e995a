/*
 * Checks the reader and writer of bracketed-section "name=value" files through their free
 * functions, each test writing bytes into a QTemporaryDir and reading or rewriting them.
 * readProfileValue and readProfile must agree on one value: sections and keys match in any letter
 * case, the first copy of a section or key wins, one pair of matching quotes is stripped, and
 * values are cut to 511 characters. decodeProfileText and decodeTextLine pick an encoding line by
 * line among UTF-8, Windows-1252 and UTF-16 with a byte-order mark. withProfileValue edits text,
 * and writeProfileValue writes it back in the file's own encoding and line ends.
 */
#include "tests/support/FixtureFiles.h"

#include "shell/files/ProfileEdit.h"
#include "shell/files/ProfileFile.h"
#include "shell/files/ProfileText.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace zorbatel::files;

namespace {

// Returns the full path so it can go straight to the readers; the file lasts only as long as dir,
// which deletes its folder when destroyed.
QString writeFixture(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    zorbatel::testing::writeFixtureFile(path, bytes);
    return path;
}

using zorbatel::testing::fileContents;

// The encoder is built without the byte-order-mark flag, which is why the UTF-16 rows put the mark
// in front by hand.
QByteArray utf16(QStringConverter::Encoding encoding, const QString &text)
{
    return QStringEncoder(encoding).encode(text);
}

// A file above 64000 bytes: the same key in the menu window's section and in
// an exercise window's section, far apart.
QByteArray largeTranslationFile()
{
    // Filler lines of about 60 bytes each are added while the size is still at most 64000, so the
    // exercise section starts only past byte 64000, after about a thousand lines. Its keys are
    // written in lower case, and Command1.Caption has nothing after the equals sign.
    QByteArray bytes = "[FormMenu]\r\nCommand2.Caption=\"ZORBATEL UNO\"\r\nCommand1.Caption=\r\n";
    for (int i = 0; bytes.size() <= 64000; ++i)
        bytes += "Filler" + QByteArray::number(i) + ".Caption=\"" + QByteArray(40, 'x') + "\"\r\n";
    bytes += "[FormZorbatel1]\r\ncommand2.caption=\"avanti!\"\r\nLabel1.Caption=Esatti\r\n";
    return bytes;
}

}  // namespace

// The slots are declared here and defined one by one below; each _data slot feeds the slot of the
// same name.
class ProfileFilesTest : public QObject {
    Q_OBJECT
private slots:
    void readsValue_data();
    void readsValue();
    void missingFileFails();
    void largeFileIsReadBySection_data();
    void largeFileIsReadBySection();
    void decodesBothKindsOfFile_data();
    void decodesBothKindsOfFile();
    void utf8TextsStayUtf8_data();
    void utf8TextsStayUtf8();
    void windows1252BytesSurviveARewrite();
    void storesValueInText_data();
    void storesValueInText();
    void writeCreatesMissingFile();
    void writeKeepsOtherLinesOfExistingFile();
    void writeKeepsTheFileEncoding_data();
    void writeKeepsTheFileEncoding();
    void writeLeavesAnUnreadableFileAlone();
};

void ProfileFilesTest::readsValue_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    const QByteArray menu = "[FormMenu]\nCheck1.Caption=\"Suoni attivati\"\nCommand1.Caption=\"Esci\"\n";
    QTest::newRow("exact") << menu << "FormMenu"
                           << "Check1.Caption"
                           << "Suoni attivati";
    QTest::newRow("section and key in other letter case") << menu << "FORMMENU"
                                                          << "check1.CAPTION"
                                                          << "Suoni attivati";
    // The section and key bytes are upper-case accented UTF-8 while the lookup uses lower case, so
    // case folding must go beyond ASCII.
    QTest::newRow("accented names in other letter case") << QByteArray("[\xC3\x89T\xC3\x89]\nCL\xC3\x89=\"v\"\n")
                                                         << QString::fromUtf8("été") << QString::fromUtf8("clé") << "v";
    QTest::newRow("missing section") << menu << "FormAvvio"
                                     << "Check1.Caption"
                                     << "";
    QTest::newRow("missing key") << menu << "FormMenu"
                                 << "Check1.ToolTipText"
                                 << "";
    QTest::newRow("key of another section") << QByteArray("[A]\nK=\"a\"\n[B]\nL=\"b\"\n") << "B"
                                            << "K"
                                            << "";
    QTest::newRow("same key in two sections") << QByteArray("[A]\nK=\"a\"\n[B]\nK=\"b\"\n") << "B"
                                              << "K"
                                              << "b";
    // Only the outer pair of quotes is removed; the inner pair stays part of the value.
    QTest::newRow("quotes removed once") << QByteArray("[S]\nK=\"\"quoted\"\"\n") << "S"
                                         << "K"
                                         << "\"quoted\"";
    QTest::newRow("single quotes") << QByteArray("[S]\nK='x'\n") << "S"
                                   << "K"
                                   << "x";
    // A double quote opening and a single quote closing do not match, so the value is kept whole,
    // quotes included.
    QTest::newRow("unmatched quotes kept") << QByteArray("[S]\nK=\"x'\n") << "S"
                                           << "K"
                                           << "\"x'";
    QTest::newRow("no quotes: value whole") << QByteArray("[S]\nK=Esatti\n") << "S"
                                            << "K"
                                            << "Esatti";
    QTest::newRow("trailing blanks inside quotes kept")
        << QByteArray("[S]\r\nMenuAzzera.Caption=\"Azzera conteggio         \"\r\n") << "S"
        << "MenuAzzera.Caption"
        << "Azzera conteggio         ";
    // Blanks outside the quotes and around the section name and key are trimmed, while the row
    // above shows blanks inside quotes are kept.
    QTest::newRow("blanks around name and value") << QByteArray("[ S ]\n  K  =  \"v\"  \n") << "S"
                                                  << "K"
                                                  << "v";
    QTest::newRow("first of a repeated key") << QByteArray("[S]\nK=\"1\"\nK=\"2\"\n") << "S"
                                             << "K"
                                             << "1";
    // "[s]" names the same section as "[S]"; only its first copy is read, and the next row shows
    // that keys found only in a later copy read as empty.
    QTest::newRow("repeated section: the first copy counts")
        << QByteArray("[S]\nK=\"1\"\n[T]\nX=1\n[s]\nK=\"2\"\n") << "S"
        << "K"
        << "1";
    QTest::newRow("repeated section: keys of a later copy are not read")
        << QByteArray("[S]\nK=\"1\"\n[S]\nL=\"2\"\n") << "S"
        << "L"
        << "";
    QTest::newRow("lines ending in CR alone") << QByteArray("[S]\rK=\"s\"\r[T]\rK=\"t\"\r") << "T"
                                              << "K"
                                              << "t";
    // A line starting with a semicolon is a comment, so asking for ";K" finds nothing.
    QTest::newRow("comment line is no key") << QByteArray("[S]\n;K=\"c\"\n") << "S"
                                            << ";K"
                                            << "";
    QTest::newRow("600 characters cut to 511") << "[S]\nK=\"" + QByteArray(600, 'a') + "\"\n"
                                               << "S"
                                               << "K" << QString(511, u'a');
    QTest::newRow("511 characters whole") << "[S]\nK=\"" + QByteArray(511, 'b') + "\"\n"
                                          << "S"
                                          << "K" << QString(511, u'b');
    // The four-byte UTF-8 sequence is one character that QString holds as a surrogate pair: the
    // result keeps 510 letters plus that character, 511 characters in 512 units, and drops "zz".
    QTest::newRow("cut counts characters, not pairs")
        << "[S]\nK=" + QByteArray(510, 'c') + "\xF0\x9F\x90\xBC" + "zz\n"
        << "S"
        << "K" << QString(510, u'c') + QString::fromUtf8("\xF0\x9F\x90\xBC");
}

void ProfileFilesTest::readsValue()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = writeFixture(dir, "X.lng", file);
    const auto value = readProfileValue(path, section, key);
    // A missing section or key still gives a value, the empty string; only a file that cannot be
    // read gives no value.
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
    // The whole file read at once says the same.
    const auto whole = readProfile(path);
    QVERIFY(whole.has_value());
    QCOMPARE(whole->value(section, key), expected);
}

// Both a missing file and a folder path give no value at all, unlike a missing key in a readable
// file.
void ProfileFilesTest::missingFileFails()
{
    QTemporaryDir dir;
    QVERIFY(!readProfileValue(dir.filePath("Missing.lng"), "Strings", "0001").has_value());
    QVERIFY(!readProfileValue(dir.path(), "Strings", "0001").has_value());
}

void ProfileFilesTest::largeFileIsReadBySection_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("menu window's own line") << "FormMenu"
                                            << "Command2.Caption"
                                            << "ZORBATEL UNO";
    QTest::newRow("exercise window's own line") << "FormZorbatel1"
                                                << "Command2.Caption"
                                                << "avanti!";
    QTest::newRow("key in other letter case") << "formzorbatel1"
                                              << "COMMAND2.Caption"
                                              << "avanti!";
    QTest::newRow("value without quotes whole") << "FormZorbatel1"
                                                << "Label1.Caption"
                                                << "Esatti";
    QTest::newRow("nothing after the equals sign") << "FormMenu"
                                                   << "Command1.Caption"
                                                   << "";
    // Command1.Caption exists only in the menu section, so asking for it in the exercise section
    // reads empty.
    QTest::newRow("key missing in section") << "FormZorbatel1"
                                            << "Command1.Caption"
                                            << "";
}

void ProfileFilesTest::largeFileIsReadBySection()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QByteArray bytes = largeTranslationFile();
    // Guards the fixture itself, so the rows really test a file above 64000 bytes.
    QVERIFY(bytes.size() > 64000);
    const auto value = readProfileValue(writeFixture(dir, "Big.lng", bytes), section, key);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

void ProfileFilesTest::decodesBothKindsOfFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expected");
    const QString menu = QString::fromUtf8("Vuoi tornare al menù? Ça €");
    QTest::newRow("UTF-8") << QByteArray("[S]\nK=\"Vuoi tornare al men\xC3\xB9? \xC3\x87"
                                         "a \xE2\x82\xAC\"\n")
                           << menu;
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF[S]\nK=\"Vuoi tornare al men\xC3\xB9? \xC3\x87"
                      "a \xE2\x82\xAC\"\n")
        << menu;
    QTest::newRow("Windows-1252") << QByteArray("[S]\nK=\"Vuoi tornare al men\xF9? \xC7"
                                                "a \x80\"\n")
                                  << menu;
    // Encoding is chosen per line: a stray Windows-1252 byte in a comment does not stop the
    // value's UTF-8 line from being read as UTF-8.
    QTest::newRow("UTF-8 with one Windows-1252 byte in a comment")
        << QByteArray("; caf\xE9\n[S]\nK=\"Vuoi tornare al men\xC3\xB9? \xC3\x87"
                      "a \xE2\x82\xAC\"\n")
        << menu;
    // The reverse case: the value line alone is in Windows-1252 and is read so, even though the
    // line before it is UTF-8.
    QTest::newRow("Windows-1252 line among UTF-8 lines")
        << QByteArray("; \xC3\xA9t\xC3\xA9\n[S]\nK=\"Vuoi tornare al men\xF9? \xC7"
                      "a \x80\"\n")
        << menu;
    // Text after the byte-order mark is the same as in the other rows, with Windows line ends.
    QTest::newRow("UTF-16 little-endian with byte-order mark")
        << QByteArray("\xFF\xFE") + utf16(QStringConverter::Utf16LE, "[S]\r\nK=\"" + menu + "\"\r\n") << menu;
    QTest::newRow("UTF-16 big-endian with byte-order mark")
        << QByteArray("\xFE\xFF") + utf16(QStringConverter::Utf16BE, "[S]\r\nK=\"" + menu + "\"\r\n") << menu;
    // Each Windows-1252 capital and punctuation mark here is valid UTF-8 too.
    QTest::newRow("Windows-1252 file that is valid UTF-8")
        << QByteArray("[S]\nK=\"PERCH\xC9\x85\"\n") << QString::fromUtf8("PERCHÉ…");
    QTest::newRow("Windows-1252 sharp s and ellipsis")
        << QByteArray("[S]\nK=\"Viel Spa\xDF\x85\"\n") << QString::fromUtf8("Viel Spaß…");
    // On the value line the Windows-1252 bytes win although the line is valid UTF-8 and follows a
    // UTF-8 comment line.
    QTest::newRow("Windows-1252 line that is valid UTF-8, among UTF-8 lines")
        << QByteArray("; \xC3\xA9t\xC3\xA9\n[S]\nK=\"ACCI\xD3\x85 \xC9\x93"
                      "Ciao\xC9\x94\"\n")
        << QString::fromUtf8("ACCIÓ… É“CiaoÉ”");
    // Curly quotes are not quote characters for the reader, so they stay in the value while being
    // decoded from Windows-1252.
    QTest::newRow("Windows-1252 quotes") << QByteArray("[S]\nK=\x93"
                                                       "ciao\x94\n")
                                         << QString::fromUtf8("\xE2\x80\x9C"
                                                              "ciao"
                                                              "\xE2\x80\x9D");
}

void ProfileFilesTest::decodesBothKindsOfFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const auto value = readProfileValue(writeFixture(dir, "X.lng", file), "S", "K");
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

// Letters that alphabets do write after a Latin letter keep their UTF-8
// reading, whatever their bytes would be in Windows-1252.
void ProfileFilesTest::utf8TextsStayUtf8_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Romanian") << QString::fromUtf8("Pești și țări, Ștefan");
    QTest::newRow("Azerbaijani") << QString::fromUtf8("Azərbaycan, Ərzaq");
    QTest::newRow("Vietnamese") << QString::fromUtf8("người Ơn Ưa");
    QTest::newRow("accents as marks of their own") << QString::fromUtf8("cafe\u0301 ou\u0300");
    QTest::newRow("Hawaiian okina") << QString::fromUtf8("Hawaiʻi");
    QTest::newRow("symbols after letters") << QString::fromUtf8("km² 20°C «ciao» Zorbatel™");
    QTest::newRow("Greek") << QString::fromUtf8("Ελληνικά: μέσα και έξω");
    QTest::newRow("Cyrillic") << QString::fromUtf8("Русский, Українська");
    QTest::newRow("Hebrew after a space") << QString::fromUtf8("Zorbatel עברית");
    QTest::newRow("Chinese right after Latin") << QString::fromUtf8("Zorbatel游戏");
    QTest::newRow("emoji") << QString::fromUtf8("ok🐼");
}

// Checks one line decoded alone and the same line after a Windows-1252 comment, whose letter is
// read as Windows-1252 while the following line stays UTF-8.
void ProfileFilesTest::utf8TextsStayUtf8()
{
    QFETCH(QString, text);
    const QByteArray line = "K=\"" + text.toUtf8() + "\"";
    QCOMPARE(decodeTextLine(line), "K=\"" + text + u'"');
    const ProfileText file = decodeProfileText("; m\xF9\n" + line + '\n');
    QCOMPARE(file.text, QString::fromUtf8("; mù\n") + "K=\"" + text + "\"\n");
}

// Bytes 1 to 255 plus one more 0xFF, a byte never found in UTF-8, force Windows-1252; encoding the
// decoded text must give back the same bytes, including the few values Windows-1252 leaves
// unassigned.
void ProfileFilesTest::windows1252BytesSurviveARewrite()
{
    QByteArray everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    everyByte += '\xFF';  // never valid UTF-8
    const ProfileText decoded = decodeProfileText(everyByte);
    QCOMPARE(decoded.encoding, ProfileEncoding::Windows1252);
    QCOMPARE(encodeProfileText(decoded.text, decoded.encoding), std::optional(everyByte));
}

// Each row turns before into after by setting CurrentLanguage to X in section Language; new lines
// copy the line ends of the text.
void ProfileFilesTest::storesValueInText_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty file") << ""
                                << "[Language]\nCurrentLanguage=X\n";
    QTest::newRow("key in other letter case replaced") << "[language]\ncurrentlanguage=Old\n"
                                                       << "[language]\nCurrentLanguage=X\n";
    // The new key goes right after the section's last entry, before the blank line that separates
    // it from the next section.
    QTest::newRow("key added after the section's last entry")
        << "[Language]\nOther=1\n\n[Next]\nA=2\n"
        << "[Language]\nOther=1\nCurrentLanguage=X\n\n[Next]\nA=2\n";
    QTest::newRow("key added to an empty section") << "[Language]\n[Next]\n"
                                                   << "[Language]\nCurrentLanguage=X\n[Next]\n";
    QTest::newRow("section added at the end")
        << "; settings\n[Other]\nCurrentLanguage=Y\n"
        << "; settings\n[Other]\nCurrentLanguage=Y\n[Language]\nCurrentLanguage=X\n";
    // A last line with no line end gets one before the new section is added.
    QTest::newRow("section added after a last line without line end")
        << "[Other]\nA=1"
        << "[Other]\nA=1\n[Language]\nCurrentLanguage=X\n";
    QTest::newRow("Windows line ends kept") << "[Language]\r\nCurrentLanguage=Old\r\n[B]\r\nK=\"v\"\r\n"
                                            << "[Language]\r\nCurrentLanguage=X\r\n[B]\r\nK=\"v\"\r\n";
    QTest::newRow("Windows line ends for a new section") << "[B]\r\nK=1\r\n"
                                                         << "[B]\r\nK=1\r\n[Language]\r\nCurrentLanguage=X\r\n";
    QTest::newRow("lines ending in CR alone") << "[Language]\rCurrentLanguage=Old\r[B]\rK=1\r"
                                              << "[Language]\rCurrentLanguage=X\r[B]\rK=1\r";
    QTest::newRow("CR alone for a new key") << "[Language]\rA=1\r[B]\r"
                                            << "[Language]\rA=1\rCurrentLanguage=X\r[B]\r";
    // Only the first copy of a repeated section is edited; the later copy keeps its own value.
    QTest::newRow("first copy of a repeated section")
        << "[Language]\nA=1\n[Language]\nCurrentLanguage=Y\n"
        << "[Language]\nA=1\nCurrentLanguage=X\n[Language]\nCurrentLanguage=Y\n";
    // A key of the same name in another section is left alone.
    QTest::newRow("key of another section untouched") << "[B]\nCurrentLanguage=Y\n[Language]\nCurrentLanguage=Old\n"
                                                      << "[B]\nCurrentLanguage=Y\n[Language]\nCurrentLanguage=X\n";
}

void ProfileFilesTest::storesValueInText()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    QCOMPARE(withProfileValue(before, "Language", "CurrentLanguage", "X"), after);
}

// A file that did not exist is created with Unix line ends and no byte-order mark, and reads back.
void ProfileFilesTest::writeCreatesMissingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("LangSetting.ini");
    QVERIFY(writeProfileValue(path, "Language", "CurrentLanguage", "English"));
    QCOMPARE(fileContents(path), QByteArray("[Language]\nCurrentLanguage=English\n"));
    QCOMPARE(readProfileValue(path, "Language", "CurrentLanguage"), std::optional<QString>("English"));
}

// Only the one line changes: the comment, the Windows line ends, the spaced entry, the blank line
// and the other section's key stay byte for byte.
void ProfileFilesTest::writeKeepsOtherLinesOfExistingFile()
{
    QTemporaryDir dir;
    const QByteArray before =
        "; chosen by the user\r\n[Language]\r\nCurrentLanguage=Italiano\r\nExtra = \"keep me\"\r\n"
        "\r\n[Window]\r\nCurrentLanguage=Other\r\n";
    const QString path = writeFixture(dir, "LangSetting.ini", before);
    QVERIFY(writeProfileValue(path, "Language", "CurrentLanguage", "English"));
    QByteArray expected = before;
    expected.replace("CurrentLanguage=Italiano", "CurrentLanguage=English");
    QCOMPARE(fileContents(path), expected);
}

void ProfileFilesTest::writeKeepsTheFileEncoding_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");
    QTest::newRow("plain ASCII") << QByteArray("[Language]\n") << "English"
                                 << QByteArray("[Language]\nCurrentLanguage=English\n");
    QTest::newRow("UTF-8 stays UTF-8") << QByteArray("; men\xC3\xB9\n[Language]\n") << QString::fromUtf8("Français")
                                       << QByteArray("; men\xC3\xB9\n[Language]\nCurrentLanguage=Fran\xC3\xA7"
                                                     "ais\n");
    QTest::newRow("byte-order mark kept") << QByteArray("\xEF\xBB\xBF[Language]\n") << "English"
                                          << QByteArray("\xEF\xBB\xBF[Language]\nCurrentLanguage=English\n");
    QTest::newRow("Windows-1252 stays Windows-1252")
        << QByteArray("; men\xF9\n[Language]\n") << QString::fromUtf8("Français")
        << QByteArray("; men\xF9\n[Language]\nCurrentLanguage=Fran\xE7"
                      "ais\n");
    QTest::newRow("UTF-16 little-endian stays so")
        << QByteArray("\xFF\xFE") + utf16(QStringConverter::Utf16LE, "; menù\r\n[Language]\r\n")
        << QString::fromUtf8("Français")
        << QByteArray("\xFF\xFE")
            + utf16(QStringConverter::Utf16LE, "; menù\r\n[Language]\r\nCurrentLanguage=Français\r\n");
    QTest::newRow("UTF-16 big-endian stays so")
        << QByteArray("\xFE\xFF") + utf16(QStringConverter::Utf16BE, "[Language]\n") << QString::fromUtf8("Ελληνικά")
        << QByteArray("\xFE\xFF") + utf16(QStringConverter::Utf16BE, "[Language]\nCurrentLanguage=Ελληνικά\n");
    // A file that mixes Windows-1252 and UTF-8 lines is rewritten wholly in UTF-8.
    QTest::newRow("lines of both kinds become UTF-8")
        << QByteArray("; men\xF9\n; \xC3\xA9t\xC3\xA9\n[Language]\n") << "English"
        << QByteArray("; men\xC3\xB9\n; \xC3\xA9t\xC3\xA9\n[Language]\nCurrentLanguage=English\n");
    // In Windows-1252 this value would be the bytes C3 A9, a valid UTF-8 pair that would read back
    // as one different character, so the whole file is written as UTF-8 instead.
    QTest::newRow("Windows-1252 becomes UTF-8 for a line that would read as UTF-8")
        << QByteArray("; men\xF9\n[Language]\n") << QString::fromUtf8("Ã©")
        << QByteArray("; men\xC3\xB9\n[Language]\nCurrentLanguage=\xC3\x83\xC2\xA9\n");
    // Greek letters have no Windows-1252 bytes, so the file turns to UTF-8 rather than losing
    // them.
    QTest::newRow("Windows-1252 becomes UTF-8 for a character it lacks")
        << QByteArray("; men\xF9\n[Language]\n") << QString::fromUtf8("Ελληνικά")
        << QByteArray("; men\xC3\xB9\n[Language]\nCurrentLanguage=") + QString::fromUtf8("Ελληνικά").toUtf8() + "\n";
}

void ProfileFilesTest::writeKeepsTheFileEncoding()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = writeFixture(dir, "LangSetting.ini", before);
    QVERIFY(writeProfileValue(path, "Language", "CurrentLanguage", value));
    QCOMPARE(fileContents(path), after);
    // Reading back proves the rewritten bytes decode to the value that was written.
    QCOMPARE(readProfileValue(path, "Language", "CurrentLanguage"), std::optional(value));
}

void ProfileFilesTest::writeLeavesAnUnreadableFileAlone()
{
    QTemporaryDir dir;
    // A folder in the file's place can be neither read nor replaced.
    QVERIFY(QDir(dir.path()).mkdir("LangSetting.ini"));
    QVERIFY(!writeProfileValue(dir.filePath("LangSetting.ini"), "Language", "CurrentLanguage", "English"));
    QVERIFY(QFileInfo(dir.filePath("LangSetting.ini")).isDir());
}

// The tests need no widgets, only a QCoreApplication.
QTEST_GUILESS_MAIN(ProfileFilesTest)
#include "ProfileFilesTest.moc"
