/*
 * Tests the words on message box buttons and the questions the boxes ask. With LanguageFixture,
 * the chosen translation's own Yes, No and OK words come first, then Qt's words for the file's
 * Locale, and otherwise the Italian ones. Edition 1 always uses the Italian words, and questions
 * that are missing or empty in a translation fall back to Italian text. The last case shows a real
 * desktop box and checks that the words it is given are shown literally.
 */
#include "LanguageFixture.h"

#include "edition1/Edition1.h"
#include "shell/forms/Form.h"
#include "shell/services/DesktopServices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// The three boxes of an exercise window and the menu: return, about, exit.
std::vector<zorbatel::Message> askEverything(LanguageFixture &fixture)
{
    // The boxes are asked from exercise window 1 in the order return, about, exit, so messages[0]
    // and messages[2] are the two questions.
    Form &exercise = fixture.program.exerciseWindow(1);
    // Two No answers, one for each yes/no question, so neither return nor exit goes ahead.
    fixture.services.answers = {MessageAnswer::No, MessageAnswer::No};
    fixture.program.ConfirmReturnToMenu(exercise);
    fixture.program.ShowAbout(exercise);
    fixture.program.ConfirmExit(exercise);
    return fixture.services.messages;
}

}  // namespace

class DialogButtonsTest : public QObject {
    Q_OBJECT
private slots:
    void buttonsSpeakTheProgramsLanguage_data();
    void buttonsSpeakTheProgramsLanguage();
    void edition1AlwaysSpeaksItalian();
    void missingQuestionsAreAskedInItalian_data();
    void missingQuestionsAreAskedInItalian();
    void theBoxShowsTheWords();
};

void DialogButtonsTest::buttonsSpeakTheProgramsLanguage_data()
{
    QTest::addColumn<QByteArray>("file");    // the chosen language's file; none when empty
    QTest::addColumn<QStringList>("words");  // Yes, No, OK
    // A base German file with a Locale and one question but no button words of its own.
    const QByteArray german = "[Language]\r\nLocale=\"de\"\r\n[Strings]\r\n0001=\"Beenden?\"\r\n";
    QTest::newRow("the file's own words") << german + "Yes=\"Jawohl\"\r\nNo=\"N\xC3\xB6\"\r\nOK=\"Gut\"\r\n"
                                          << QStringList{"Jawohl", "Nö", "Gut"};
    QTest::newRow("Qt's words for the file's locale") << german << QStringList{"Ja", "Nein", "OK"};
    // A file that gives only Yes still gets Qt's French words for No and OK.
    QTest::newRow("the file's word, Qt's for the rest")
        << QByteArray("[Language]\r\nLocale=\"fr\"\r\n[Strings]\r\nYes=\"D'accord\"\r\n")
        << QStringList{"D'accord", "Non", "OK"};
    QTest::newRow("English, which Qt speaks untranslated")
        << QByteArray("[Language]\r\nLocale=\"en_GB\"\r\n[Strings]\r\n") << QStringList{"Yes", "No", "OK"};
    // Like a file without a locale or no file at all, this falls back to the Italian "Sì".
    QTest::newRow("a locale Qt has no words for")
        << QByteArray("[Language]\r\nLocale=\"el\"\r\n[Strings]\r\n") << QStringList{"Sì", "No", "OK"};
    QTest::newRow("no locale") << QByteArray("[Strings]\r\n0001=\"Quit?\"\r\n") << QStringList{"Sì", "No", "OK"};
    QTest::newRow("no file") << QByteArray() << QStringList{"Sì", "No", "OK"};
}

void DialogButtonsTest::buttonsSpeakTheProgramsLanguage()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, words);
    LanguageFixture fixture;
    // The setting selects "Chosen", so Chosen.lng is the file read; when the row's bytes are empty
    // the file is never written.
    fixture.write("LangSetting.ini", settingFile("Chosen"));
    if (!file.isEmpty())
        fixture.write("Chosen.lng", file);
    const auto messages = askEverything(fixture);
    // Every case must produce all three boxes, whatever the file holds.
    QCOMPARE(messages.size(), std::size_t(3));
    for (const zorbatel::Message &message : messages) {
        // Yes/no boxes are checked for their Yes and No words; the about box, the other kind, only
        // for OK.
        if (message.buttons == MessageButtons::YesNo) {
            QCOMPARE(message.buttonTexts.yes, words[0]);
            QCOMPARE(message.buttonTexts.no, words[1]);
        } else {
            QCOMPARE(message.buttonTexts.ok, words[2]);
        }
    }
}

void DialogButtonsTest::edition1AlwaysSpeaksItalian()
{
    RecordingServices services;
    RandomSource random;
    edition1::Edition1 edition;
    Program program(edition, services, random);
    // This program is built from edition 1 with no setting file written at all.
    Form &exercise = program.exerciseWindow(1);
    // One No answer is enough, since only the return question here is a yes/no box.
    services.answers = {MessageAnswer::No};
    program.ConfirmReturnToMenu(exercise);
    program.ShowAbout(exercise);
    QCOMPARE(services.messages[0].buttonTexts.yes, "Sì");
    QCOMPARE(services.messages[0].buttonTexts.no, "No");
    QCOMPARE(services.messages[1].buttonTexts.ok, "OK");
}

void DialogButtonsTest::missingQuestionsAreAskedInItalian_data()
{
    QTest::addColumn<bool>("fileThere");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("no [Strings]") << true << QByteArray("[FormMenu]\r\nCommand1.Caption=\"Exit\"\r\n");
    QTest::newRow("no questions in [Strings]") << true << QByteArray("[Strings]\r\n9999=\"Have fun!\"\r\n");
    // "0002=" without quotes counts as empty, just as "0001=\"\"" does.
    QTest::newRow("empty questions") << true << QByteArray("[Strings]\r\n0001=\"\"\r\n0002=\r\n");
}

void DialogButtonsTest::missingQuestionsAreAskedInItalian()
{
    QFETCH(bool, fileThere);
    QFETCH(QByteArray, file);
    LanguageFixture fixture;
    fixture.write("LangSetting.ini", settingFile("English"));
    if (fileThere)
        fixture.write("English.lng", file);
    const auto messages = askEverything(fixture);
    QCOMPARE(messages.size(), std::size_t(3));
    QCOMPARE(messages[0].text, QString::fromUtf8("Vuoi tornare al menù?"));
    QCOMPARE(messages[2].text, "Vuoi uscire dal programma?");
    // Falling back to Italian questions still lets the No answers keep the program running.
    QCOMPARE(fixture.services.ended, 0);
}

// The desktop's box carries the words it is given, ampersands as typed.
void DialogButtonsTest::theBoxShowsTheWords()
{
    DesktopServices services("zorbatel2");
    QStringList shown;
    // A zero-delay timer fires once the modal box is running. It records the button texts and
    // clicks No so that messageBox returns.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton *button : box->buttons())
            shown << button->text();
        box->button(QMessageBox::No)->click();
    });
    // The fields in order are text, title, buttons, icon, a null parent, and the Yes, No and OK
    // words.
    const MessageAnswer answer = services.messageBox({"Beenden?",
                                                      "Zorbatel - intersezione",
                                                      MessageButtons::YesNo,
                                                      MessageIcon::Question,
                                                      nullptr,
                                                      {"Ja", "Nein & raus", "OK"}});
    QCOMPARE(answer, MessageAnswer::No);
    shown.sort();
    // Only the Yes and No buttons are shown. The ampersand comes back doubled, which Qt displays
    // as a literal '&' rather than a shortcut marker; sorting makes button order irrelevant.
    QCOMPARE(shown, (QStringList{"Ja", "Nein && raus"}));
}

QTEST_MAIN(DialogButtonsTest)
#include "DialogButtonsTest.moc"
