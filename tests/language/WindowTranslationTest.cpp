/*
 * Tests how `TranslateWindow` applies one window's section of the chosen language file to the
 * window and its controls. Each test writes a setting naming English and an English.lng whose
 * [FormProva] section holds the given lines. It then reloads the setting, loads the sample window
 * design, translates it, and compares captions, tool tips, tags and the title. The cases cover
 * indexed and differently cased keys, empty or missing values, a missing file, markup in a
 * caption, and a queued event that must wait until the walk ends.
 */
#include "FixtureWindows.h"
#include "LanguageFixture.h"

#include "shell/forms/Control.h"

#include <QLabel>
#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// The program in English, with the given lines in the sample window's section.
void chooseEnglish(LanguageFixture &fixture, const QByteArray &sampleSection)
{
    // Both files are written before `LoadLanguageSetting`, so the load reads them. `sampleSection`
    // must end with CRLF, since [Strings] is joined straight after it.
    fixture.write("LangSetting.ini", settingFile("English"));
    fixture.write("English.lng", "[FormProva]\r\n" + sampleSection + "[Strings]\r\n0001=\"Quit?\"\r\n");
    fixture.module.LoadLanguageSetting();
}

QString captionOf(const Form &window, const QString &name, int index = -1)
{
    // Index -1 is for a control that is not an array element.
    return window.control(name, index)->caption();
}

}  // namespace

class WindowTranslationTest : public QObject {
    Q_OBJECT
private slots:
    void appliesTheKeysOfTheWindowsSection();
    void emptyOrMissingTextKeepsTheControlsText();
    void windowTitleAndTag_data();
    void windowTitleAndTag();
    void markupInACaptionIsShownAsTyped();
    void noEventRunsDuringTheWalk();
};

void WindowTranslationTest::appliesTheKeysOfTheWindowsSection()
{
    LanguageFixture fixture;
    // The lowercase key "command1.caption" shows that keys match regardless of case. The other
    // lines cover a plain key on an array, a caption for a line control, and a section for another
    // window.
    chooseEnglish(fixture,
                  "Label2(0).Caption=\"Zorbatel Two\"\r\n"
                  "Label2.Caption=\"plain key of an array\"\r\n"
                  "Label2(2).ToolTipText=\"the day it was made\"\r\n"
                  "command1.caption=\"Exit\"\r\n"
                  "Command1.ToolTipText=\"Leave the program\"\r\n"
                  "Command1.Tag=\"button tag\"\r\n"
                  "Line1.Caption=\"a line has no caption\"\r\n"
                  "Line1.Tag=\"line tag\"\r\n"
                  "MenuAzzera.Caption=\"Reset score         \"\r\n"
                  "[FormOther]\r\nCheck1.Caption=\"another window's text\"\r\n");
    Form &window = fixture.loaded(sampleWindowDesign());
    fixture.module.TranslateWindow(window);

    QCOMPARE(captionOf(window, "Label2", 0), "Zorbatel Two");
    // The plain "Label2.Caption" reaches no indexed element: Label2(2) keeps its designed text and
    // takes only its own tool tip.
    QCOMPARE(captionOf(window, "Label2", 2), "01 settembre 2003");
    QCOMPARE(window.control("Label2", 2)->toolTip(), "the day it was made");
    QCOMPARE(captionOf(window, "Command1"), "Exit");
    QCOMPARE(window.control("Command1")->toolTip(), "Leave the program");
    QCOMPARE(window.control("Command1")->tag(), "button tag");
    // A line control takes no caption but does take its tag.
    QCOMPARE(captionOf(window, "Line1"), QString());
    QCOMPARE(window.control("Line1")->tag(), "line tag");
    // The trailing blanks of the value are kept.
    QCOMPARE(captionOf(window, "MenuAzzera"), "Reset score         ");
    // The [FormOther] section is not applied, so Check1 keeps its Italian design text.
    QCOMPARE(captionOf(window, "Check1"), "Suoni attivati");
}

void WindowTranslationTest::emptyOrMissingTextKeepsTheControlsText()
{
    LanguageFixture fixture;
    // An empty quoted value and a bare empty value both leave the control's caption, tool tip and
    // tag as they were.
    chooseEnglish(fixture, "Command1.Caption=\"\"\r\nCommand1.ToolTipText=\r\nCommand1.Tag=\"\"\r\n");
    Form &window = fixture.loaded(sampleWindowDesign());
    Control &button = *window.control("Command1");
    button.setToolTip("tip");
    button.setTag("tag");
    fixture.module.TranslateWindow(window);
    QCOMPARE(button.caption(), "Esci");
    QCOMPARE(button.toolTip(), "tip");
    QCOMPARE(button.tag(), "tag");
    // A key that is absent also leaves the text as designed.
    QCOMPARE(captionOf(window, "Label2", 0), "Zorbatel 2");
}

void WindowTranslationTest::windowTitleAndTag_data()
{
    QTest::addColumn<QString>("designedTitle");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("lines");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("tag");
    const QByteArray both = "FormProva.Caption=\"Title\"\r\nFormProva.Tag=\"Tag\"\r\n";
    // A window designed without a title never gets one from the file, though its tag is still set.
    QTest::newRow("no title: never given one") << "" << true << both << ""
                                               << "Tag";
    QTest::newRow("title replaced") << "Prova" << true << both << "Title"
                                    << "Tag";
    // Unlike controls, missing window keys empty the title and the tag.
    QTest::newRow("missing keys empty title and tag") << "Prova" << true << QByteArray() << ""
                                                      << "";
    // Without a file nothing changes, and the controls keep their Italian captions.
    QTest::newRow("no file: nothing changes") << "Prova" << false << both << "Prova"
                                              << "old tag";
}

void WindowTranslationTest::windowTitleAndTag()
{
    QFETCH(QString, designedTitle);
    QFETCH(bool, withFile);
    QFETCH(QByteArray, lines);
    QFETCH(QString, title);
    QFETCH(QString, tag);
    LanguageFixture fixture;
    chooseEnglish(fixture, lines);
    // The file is removed after the setting was loaded, so it is gone only when the window is
    // translated.
    if (!withFile)
        QVERIFY(QFile::remove(fixture.programFile("English.lng")));
    Form &window = fixture.loaded(sampleWindowDesign(designedTitle));
    // A tag set beforehand shows whether translating replaced it.
    window.setTag("old tag");
    fixture.module.TranslateWindow(window);
    QCOMPARE(window.caption(), title);
    QCOMPARE(window.tag(), tag);
    if (!withFile)
        QCOMPARE(captionOf(window, "Command1"), "Esci");
}

void WindowTranslationTest::markupInACaptionIsShownAsTyped()
{
    LanguageFixture fixture;
    const QString typed = "<b>Zorbatel</b> &amp; <i>2</i><br>";
    chooseEnglish(fixture, "Label2(0).Caption=\"" + typed.toUtf8() + "\"\r\n");
    Form &window = fixture.loaded(sampleWindowDesign());
    fixture.module.TranslateWindow(window);
    auto *label = qobject_cast<QLabel *>(window.control("Label2", 0)->widget());
    QVERIFY(label);
    QCOMPARE(label->text(), typed);
    // The markup appears as typed because the label shows plain text.
    QCOMPARE(label->textFormat(), Qt::PlainText);
}

void WindowTranslationTest::noEventRunsDuringTheWalk()
{
    LanguageFixture fixture;
    chooseEnglish(fixture, "Label2(0).Caption=\"Zorbatel Two\"\r\nCommand1.Caption=\"Exit\"\r\n");
    Form &window = fixture.loaded(sampleWindowDesign());
    // A click waiting in the queue that closes the window.
    QMetaObject::invokeMethod(
        &window, [&window] { window.close(); }, Qt::QueuedConnection);
    // The queued close must not run here; `TranslateWindow` must finish without processing events.
    fixture.module.TranslateWindow(window);
    QVERIFY(window.isLoaded());
    QCOMPARE(captionOf(window, "Command1"), "Exit");
    // Only now does the queued close run and unload the window.
    QCoreApplication::processEvents();
    QVERIFY(!window.isLoaded());
}

QTEST_MAIN(WindowTranslationTest)
#include "WindowTranslationTest.moc"
