// Names for assistive tools: every control of every window, in each shipped
// language of edition 2 and in edition 1, says what it is, as the window
// system's accessibility bridge reads it. Edition 2 takes the names from the
// translation file of the chosen language.

#include "shell/Main.h"
#include "shell/exercise/AccessibleTexts.h"
#include "shell/files/ProfileFile.h"
#include "shell/forms/widgets/NoticeView.h"
#include "tests/support/ProgramFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// Folder of the shipped .lng translation files, fixed at build time by the
// ZORBATEL_TRANSLATIONS_DIR macro.
const QString TranslationsDir = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);

// Returns the chosen kind of text from the object's accessibility interface. When Qt gives no
// interface it returns an empty string, so the comparisons fail instead of crashing.
QString spoken(QObject *object, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(what) : QString();
}

// Windows by number: 0 the start window, 11 the menu, 1..10 the exercises.
QString windowName(int number)
{
    // Gives a data row a readable name: 0 becomes FormAvvio, 11 becomes FormMenu, and 3 becomes
    // "FormZorbatel3".
    return number == 0 ? names::StartWindow : number == 11 ? names::MenuWindow : names::exerciseWindow(number);
}

// One program, started, in a language of edition 2 or in edition 1 (no
// language), with one of its windows open.
struct Session {
    // Declared before f, so it outlives the program on destruction and the program never loses its
    // folder while alive.
    QTemporaryDir folder;
    ProgramFixture f;
    std::optional<files::ProfileValues> file;  // edition 2's chosen translation

    // An empty language selects the edition 1 fixture; any other selects edition 2. The body
    // copies every .lng file and writes LangSetting.ini before Main runs, so the program finds
    // them when it starts. It also keeps the chosen file for the expected texts.
    Session(const QString &language) : f(language.isEmpty() ? 1 : 2)
    {
        f.services.folder = folder.path();
        if (!language.isEmpty()) {
            for (const QString &name : QDir(TranslationsDir).entryList({"*.lng"}, QDir::Files))
                QFile::copy(TranslationsDir + u'/' + name, folder.filePath(name));
            QFile setting(folder.filePath("LangSetting.ini"));
            if (!setting.open(QIODevice::WriteOnly))
                qFatal("cannot write the language setting");
            // The setting file is one INI section with CRLF line endings, e.g.
            // "CurrentLanguage=English".
            setting.write("[Language]\r\nCurrentLanguage=" + language.toUtf8() + "\r\n");
            setting.close();
            file = files::readProfile(folder.filePath(language + ".lng"));
        }
        Main(f.program, false);
    }

    Form &open(int number)
    {
        // Every window but the start window is reached by passing from the start window; number 0
        // just returns the start window.
        Form &start = f.startWindow();
        Form &window = number == 0 ? start : number == 11 ? f.menu() : f.window(number);
        if (&window != &start)
            f.program.passTo(window, start);
        return window;
    }

    // A text for assistive tools as the child should hear it: the file's, or
    // the designed Italian in edition 1.
    QString text(const char *key) const
    {
        // Edition 2 looks the key up in [Strings] under its file key. Edition 1 scans the designed
        // texts for the same key and decodes its UTF-8 Italian. An unknown key in edition 1 gives
        // an empty string.
        if (file)
            return file->value("Strings", AccessibleTexts::fileKey(key));
        for (const DesignedText &designed : AccessibleTexts::designed())
            if (designed.key == key)
                return QString::fromUtf8(designed.italian.data(), static_cast<qsizetype>(designed.italian.size()));
        return {};
    }

    // What the translation file says, or nothing in edition 1.
    std::optional<QString> translated(const QString &section, const QString &key) const
    {
        // In edition 1 this returns nullopt, so callers skip every check against a file.
        if (!file)
            return std::nullopt;
        return file->value(section, key);
    }
};

// What the window last told a screen reader, once the step has ended.
QString said(const Form &window)
{
    // Runs pending events first, so the step's queued update reaches the notice. A missing or
    // hidden notice, or one whose role is not Notification, counts as nothing said.
    QCoreApplication::processEvents();
    const auto *notice = window.window()->findChild<NoticeView *>();
    if (!notice || notice->isHidden())
        return {};
    // queryAccessibleInterface takes a non-const QObject, so the const notice is cast.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(const_cast<NoticeView *>(notice));
    return face && face->role() == QAccessible::Notification ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Static so the folder lasts for the whole run. XDG_CONFIG_HOME points there, so settings
        // stored under the config home land in a throwaway folder.
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("language");  // empty: edition 1
        QTest::addColumn<int>("number");
        // Six language columns times twelve windows give 72 rows; the empty language is named
        // "edition 1".
        for (const char *language : {"", "Italiano", "English", "Deutsch", "Français", "Español"})
            for (int number = 0; number <= 11; ++number)
                QTest::addRow("%s %s", *language ? language : "edition 1", qPrintable(windowName(number)))
                    << QString::fromUtf8(language) << number;
    }

    void everyControlIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(int, number);
        Session session(language);
        Form &form = session.open(number);
        const QString window = form.name();
        QVERIFY(form.isLoaded());

        const QString title = spoken(form.window());
        QVERIFY2(!title.isEmpty(), "the window has no name");
        // In edition 2 the window's name must equal the file's "<window>.AccessibleName" entry,
        // e.g. FormMenu.AccessibleName in [FormMenu]. Edition 1 only requires a non-empty name.
        if (auto expected = session.translated(window, window + ".AccessibleName"))
            QCOMPARE(title, *expected);

        for (Control *control : form.controls()) {
            if (!control->widget())
                continue;  // menu commands: their captions
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control->widget());
            QVERIFY(face);
            // Lines must be exposed as separators and need no name.
            if (control->isLine()) {
                QCOMPARE(face->role(), QAccessible::Separator);
                continue;
            }
            // The control's key, such as "Command2", names the failing control in the message.
            const QString where = control->key() + " in " + window;
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable("no name: " + where));
            for (const char *property : {"AccessibleName", "AccessibleDescription"}) {
                // The file key joins the control key and the property, e.g.
                // "Command2.AccessibleName". A missing or empty entry is not checked.
                const auto expected = session.translated(window, control->key() + u'.' + QLatin1String(property));
                if (!expected || expected->isEmpty())
                    continue;
                const QAccessible::Text text =
                    QLatin1String(property) == "AccessibleName" ? QAccessible::Name : QAccessible::Description;
                QVERIFY2(face->text(text) == *expected, qPrintable(where + ": " + face->text(text)));
            }
        }
    }

    // The texts made while playing come from the [Strings] section.
    void playingTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"Italiano", "English", "Deutsch", "Français", "Español"})
            QTest::newRow(language) << QString::fromUtf8(language);
    }

    void playingTextsFollowTheLanguage()
    {
        QFETCH(QString, language);
        Session session(language);
        // Dereferences the optional, which holds a value only when a language is set; every row of
        // this slot has one.
        auto strings = [&](const char *key) { return *session.translated("Strings", AccessibleTexts::fileKey(key)); };
        namespace exercise = names::exercise;
        Form &answers = session.open(1);
        // Both counts start at 0, so their %1 is filled with 0.
        QCOMPARE(spoken(answers.control(exercise::RightCount)->widget()), strings("RightCount").arg(0));
        QCOMPARE(spoken(answers.control(exercise::WrongCount)->widget()), strings("WrongCount").arg(0));
        QCOMPARE(spoken(answers.control(exercise::RightFace)->widget()), strings("FaceNoAnswer"));
        QCOMPARE(spoken(answers.control(exercise::WrongFace)->widget()), strings("FaceNoAnswer"));
        Control *slot = answers.control(exercise::Slots, 1);
        // A slot's text key is "Item." followed by its picture name.
        QCOMPARE(spoken(slot->widget()), strings(qPrintable("Item." + slot->picture())));

        // Exercise 6 is opened from exercise 1, not from the start window.
        Form &table = session.f.window(6);
        session.f.program.passTo(table, answers);
        const QString item = strings(qPrintable("Item." + table.control(exercise::RowItems, 2)->picture()));
        // Box 2's name fills RowOpen with the row number 2 and the row's item text.
        QCOMPARE(spoken(table.control(exercise::DropBoxes, 2)->widget()), strings("RowOpen").arg(2).arg(item));
    }

    // Only the face drawn is told to assistive tools (edition 1 draws one on
    // the other), and before the first answer it tells no result.
    void onlyTheFaceDrawnIsExposed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("edition 1") << QString();
        QTest::newRow("edition 2") << QStringLiteral("English");
    }

    void onlyTheFaceDrawnIsExposed()
    {
        QFETCH(QString, language);
        Session session(language);
        Form &form = session.open(1);
        // A face counts only when its widget is visible and its accessible state is not invisible.
        // Names are listed right face first.
        auto exposedFaces = [&form] {
            QStringList names;
            for (const QString &face : {names::exercise::RightFace, names::exercise::WrongFace}) {
                QWidget *widget = form.control(face)->widget();
                if (widget->isVisible() && !QAccessible::queryAccessibleInterface(widget)->state().invisible)
                    names << spoken(widget);
            }
            return names;
        };
        // Before any answer exactly one face is exposed, and it tells no result.
        QCOMPARE(exposedFaces(), QStringList{session.text("FaceNoAnswer")});
        session.f.answerWrong(form);
        QCOMPARE(exposedFaces(), QStringList{session.text("FaceWrong")});
        session.f.answerRight(form);
        QCOMPARE(exposedFaces(), QStringList{session.text("FaceRight")});
    }

    // A screen reader hears each step of a lesson, in the window's language,
    // from the window's notification, wherever the focus is.
    void stepsOfALessonAreAnnounced_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("edition 1") << QString();
        QTest::newRow("Italiano") << QStringLiteral("Italiano");
        QTest::newRow("English") << QStringLiteral("English");
        QTest::newRow("Ελληνικά") << QStringLiteral("Ελληνικά");
    }

    void stepsOfALessonAreAnnounced()
    {
        QFETCH(QString, language);
        Session session(language);
        ProgramFixture &f = session.f;
        auto item = [&](const QString &picture) { return session.text(qPrintable("Item." + picture)); };

        Form &answers = session.open(1);
        // The first visible slot's picture is the item the question asks about.
        const QString shown = answers.control(names::exercise::Slots, f.visibleSlots(answers).front())->picture();
        QCOMPARE(said(answers), session.text("Said.Question").arg(item(shown)));
        f.answerWrong(answers);
        // After one wrong answer the wrong count is 1, and after one right answer the right count
        // is 1.
        QCOMPARE(said(answers), session.text("Said.Wrong").arg(1));
        f.answerRight(answers);
        QCOMPARE(said(answers), session.text("Said.Right").arg(1));

        // A table whose rows all lie in region 1.
        if (f.editionObject().coloursExerciseWindowOnLoad())
            f.values.queue({ScriptedValues::AnyColour});
        // Every row of the next table lies in region 1.
        f.nextQuestion(f.rows({1, 1, 1, 1, 1}));
        Form &table = session.f.window(6);
        f.program.passTo(table, answers);
        QStringList rows;
        for (int row = 1; row <= 5; ++row)
            rows << item(table.control(names::exercise::RowItems, row)->picture());
        // The table is announced with its five row items joined by ", ".
        QCOMPARE(said(table), session.text("Said.Table").arg(rows.join(", ")));
        // Clicking symbol 1 holds it; Escape then puts it back.
        ProgramFixture::click(f.symbol(table, 1));
        QCOMPARE(said(table), session.text("Said.Held").arg(spoken(f.symbol(table, 1).widget())));
        ProgramFixture::key(table, Qt::Key_Escape);
        QCOMPARE(said(table), session.text("Said.PutBack"));
        ProgramFixture::click(f.symbol(table, 1));
        // Reads off the "held" announcement of the second pick, so the next read holds only the
        // drop's result.
        said(table);
        ProgramFixture::click(ProgramFixture::box(table, 1));
        // Each exercise keeps its own counts.
        QCOMPARE(said(table),
                 session.text("Said.Right").arg(1) + ' ' + session.text("RowDone").arg(1).arg(rows[0]) + '.');
        // Symbol 1 is right for region 1, so dropping it on rows 2 to 5 finishes the table.
        for (int row = 2; row <= 5; ++row)
            ProgramFixture::drop(ProgramFixture::box(table, row), f.symbol(table, 1));
        QVERIFY(said(table).endsWith(session.text("Said.TableDone")));
    }

    // The menu bar's entries keep their designed blanks on screen; assistive
    // tools get the words alone, and can choose the entry.
    void menuEntriesAreNamedWithoutBlanks()
    {
        // An empty language runs edition 1 with its designed Italian captions.
        Session session{QString()};
        Form &form = session.open(1);
        QStringList named;
        for (const QString &command : {names::exercise::Reset, names::exercise::About, names::exercise::Leave}) {
            Control *entry = form.control(command);
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(entry->action());
            QVERIFY(face);
            QCOMPARE(face->role(), QAccessible::MenuItem);
            // The accessible name must be the caption with its blanks trimmed.
            QCOMPARE(face->text(QAccessible::Name), entry->caption().trimmed());
            QVERIFY(face->parent() && face->parent()->role() == QAccessible::MenuBar);
            named << face->text(QAccessible::Name);
        }
        // The About caption really carries a trailing blank, so the trimming above is exercised.
        QVERIFY(form.control(names::exercise::About)->caption().endsWith(' '));
        QCOMPARE(named, (QStringList{"Azzera conteggio", "Informazioni", "Esci"}));

        QAccessibleInterface *about =
            QAccessible::queryAccessibleInterface(form.control(names::exercise::About)->action());
        // Pressing the entry through the accessibility action opens exactly one message box.
        about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(session.f.services.messages.size(), size_t(1));
    }

    // Every designed text has its key in every shipped file, in that language.
    void everyPlayingTextIsTranslated_data() { playingTextsFollowTheLanguage_data(); }
    void everyPlayingTextIsTranslated()
    {
        QFETCH(QString, language);
        // Reads each shipped file directly, without starting a program.
        const auto file = files::readProfile(TranslationsDir + u'/' + language + ".lng");
        QVERIFY(file);
        for (const DesignedText &text : AccessibleTexts::designed()) {
            const QString value = file->value("Strings", AccessibleTexts::fileKey(text.key));
            QVERIFY2(!value.isEmpty(), qPrintable(AccessibleTexts::fileKey(text.key)));
            // Each translation keeps as many '%' signs as the Italian, so every placeholder
            // survives. An Italian text with %1 and %2 needs a translation with two as well.
            QCOMPARE(value.count("%"), QString::fromUtf8(text.italian.data(), text.italian.size()).count("%"));
            if (language == "Italiano")
                QCOMPARE(value, QString::fromUtf8(text.italian.data(), text.italian.size()));
        }
    }

    // The counts say what they count; the bridge tells a screen reader of
    // each change (seen over a real session bus by the end-to-end test).
    void countsSayTheirCount()
    {
        namespace exercise = names::exercise;
        Session session{QString()};
        Form &form = session.open(1);
        // Edition 1's slots 1 to 15 lie inside its line.
        const int inside = ProgramFixture::visibleSlots(form).front() <= 15 ? edition1::Inside : edition1::Outside;
        // Answer button 1 - inside counts as wrong, as the next check shows.
        ProgramFixture::click(session.f.answerButton(form, 1 - inside));
        QCOMPARE(spoken(form.control(exercise::WrongCount)->widget()), "risposte errate: 1");
        QCOMPARE(spoken(form.control(exercise::RightCount)->widget()), "risposte esatte: 0");
        ProgramFixture::click(session.f.answerButton(form, inside));
        QCOMPARE(spoken(form.control(exercise::RightCount)->widget()), "risposte esatte: 1");
        // Reset sets both counts back to 0.
        ProgramFixture::click(form, exercise::Reset);
        QCOMPARE(spoken(form.control(exercise::WrongCount)->widget()), "risposte errate: 0");
    }
};

// Builds the application object and runs every private slot in order.
QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
