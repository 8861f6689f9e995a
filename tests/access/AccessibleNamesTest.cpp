// Names for assistive tools: every control of every window, in each shipped
// language of edition 2 and in edition 1, says what it is, as the window
// system's accessibility bridge reads it. Edition 2 takes the names from the
// translation file of the chosen language.

#include "edition1/Windows1.h"
#include "edition2/Edition2.h"
#include "shell/Main.h"
#include "shell/exercise/AccessibleTexts.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/files/ProfileFile.h"
#include "shell/forms/Control.h"
#include "shell/forms/Form.h"
#include "tests/support/RecordingServices.h"

#include <QAccessible>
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

const QString TranslationsDir = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);

QString spoken(QObject *object, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(what) : QString();
}

QString windowName(int number)
{
    return number == 0 ? "FormAvvio" : number == 11 ? "FormMenu" : QStringLiteral("FormZorbatel%1").arg(number);
}

// One program, started, with one of its windows open.
struct Session {
    QTemporaryDir folder;
    RecordingServices services;
    RandomSource random;
    std::unique_ptr<edition2::Edition2> two;
    std::unique_ptr<Program> one;
    std::optional<files::ProfileValues> file;  // edition 2's chosen translation

    Program &program() { return two ? two->program() : *one; }

    Session(const QString &language)
    {
        services.folder = folder.path();
        if (language.isEmpty()) {
            one = std::make_unique<Program>(Edition::One, services, random);
            edition1::addWindows(*one);
        } else {
            for (const QString &name : QDir(TranslationsDir).entryList({"*.lng"}, QDir::Files))
                QFile::copy(TranslationsDir + u'/' + name, folder.filePath(name));
            QFile setting(folder.filePath("LangSetting.ini"));
            if (!setting.open(QIODevice::WriteOnly))
                qFatal("cannot write the language setting");
            setting.write("[Language]\r\nCurrentLanguage=" + language.toUtf8() + "\r\n");
            setting.close();
            file = files::readProfile(folder.filePath(language + ".lng"));
            two = std::make_unique<edition2::Edition2>(services, random);
        }
        Main(program(), false);
    }

    Form &open(const QString &name)
    {
        Form &start = *program().form("FormAvvio");
        Form &window = *program().form(name);
        if (&window != &start)
            program().passTo(window, start);
        return window;
    }

    // What the translation file says, or nothing in edition 1.
    std::optional<QString> translated(const QString &section, const QString &key) const
    {
        if (!file)
            return std::nullopt;
        return file->value(section, key);
    }
};

}  // namespace

class AccessibleNamesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        static QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    }

    void everyControlIsNamed_data()
    {
        QTest::addColumn<QString>("language");  // empty: edition 1
        QTest::addColumn<QString>("window");
        for (const char *language : {"", "Italiano", "English", "Deutsch", "Français", "Español"})
            for (int number = 0; number <= 11; ++number)
                QTest::addRow("%s %s", *language ? language : "edition 1", qPrintable(windowName(number)))
                    << QString::fromUtf8(language) << windowName(number);
    }

    void everyControlIsNamed()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        Session session(language);
        Form &form = session.open(window);
        QVERIFY(form.isLoaded());

        const QString title = spoken(form.window());
        QVERIFY2(!title.isEmpty(), "the window has no name");
        if (auto expected = session.translated(window, window + ".AccessibleName"))
            QCOMPARE(title, *expected);

        for (Control *control : form.controls()) {
            if (!control->widget())
                continue;  // menu commands: their captions
            QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control->widget());
            QVERIFY(face);
            if (control->isLine()) {
                QCOMPARE(face->role(), QAccessible::Separator);
                continue;
            }
            const QString where = control->key() + " in " + window;
            QVERIFY2(!face->text(QAccessible::Name).trimmed().isEmpty(), qPrintable("no name: " + where));
            for (const char *property : {"AccessibleName", "AccessibleDescription"}) {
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
        auto strings = [&](const char *key) { return *session.translated("Strings", AccessibleTexts::fileKey(key)); };
        Form &answers = session.open("FormZorbatel1");
        QCOMPARE(spoken(answers.control("EtichettaEsatti")->widget()), strings("RightCount").arg(0));
        QCOMPARE(spoken(answers.control("EtichettaErrati")->widget()), strings("WrongCount").arg(0));
        QCOMPARE(spoken(answers.control("ComandoIconaSi")->widget()), strings("FaceRight"));
        QCOMPARE(spoken(answers.control("ComandoIconaNo")->widget()), strings("FaceWrong"));
        Control *slot = answers.control("PictureDentro", 1);
        QCOMPARE(spoken(slot->widget()), strings(qPrintable("Item." + slot->picture())));

        session.program().passTo(*session.program().form("FormZorbatel6"), answers);
        Form &table = *session.program().form("FormZorbatel6");
        const QString item = strings(qPrintable("Item." + table.control("Picture2", 2)->picture()));
        QCOMPARE(spoken(table.control("Image3", 2)->widget()), strings("RowOpen").arg(2).arg(item));
    }

    // Every designed text has its key in every shipped file, in that language.
    void everyPlayingTextIsTranslated_data() { playingTextsFollowTheLanguage_data(); }
    void everyPlayingTextIsTranslated()
    {
        QFETCH(QString, language);
        const auto file = files::readProfile(TranslationsDir + u'/' + language + ".lng");
        QVERIFY(file);
        for (const DesignedText &text : AccessibleTexts::designed()) {
            const QString value = file->value("Strings", AccessibleTexts::fileKey(text.key));
            QVERIFY2(!value.isEmpty(), qPrintable(AccessibleTexts::fileKey(text.key)));
            QCOMPARE(value.count("%"), QString::fromUtf8(text.italian.data(), text.italian.size()).count("%"));
            if (language == "Italiano")
                QCOMPARE(value, QString::fromUtf8(text.italian.data(), text.italian.size()));
        }
    }

    // The counts say what they count; the bridge tells a screen reader of
    // each change (seen over a real session bus by the end-to-end test).
    void countsSayTheirCount()
    {
        Session session{QString()};
        Form &form = session.open("FormZorbatel1");
        const bool insideIsRight = dynamic_cast<AnswerWindow &>(form).question().rightRegion() == edition1::Inside;
        form.controlClicked(*form.control(insideIsRight ? "BtFuori" : "BtDentro"));
        QCOMPARE(spoken(form.control("EtichettaErrati")->widget()), "risposte errate: 1");
        QCOMPARE(spoken(form.control("EtichettaEsatti")->widget()), "risposte esatte: 0");
        form.controlClicked(*form.control(insideIsRight ? "BtDentro" : "BtFuori"));
        QCOMPARE(spoken(form.control("EtichettaEsatti")->widget()), "risposte esatte: 1");
        form.control("MenuAzzera")->action()->trigger();
        QCOMPARE(spoken(form.control("EtichettaErrati")->widget()), "risposte errate: 0");
    }
};

QTEST_MAIN(AccessibleNamesTest)
#include "AccessibleNamesTest.moc"
