// Which voice says a language, among those espeak-ng gives speech-dispatcher
// (listed as Qt lists them: Caribbean English under en_US, the Portuguese of
// Portugal under pt_BR).
#include "shell/services/speech/VoiceForLanguage.h"

#include <QtTest>

using namespace zorbatel;

namespace {

// Each voice is listed with the Qt locale it is offered under and its espeak-ng name. Several
// share one locale: three under en_US, two under en_GB and two under pt_BR. The rows below
// therefore check which of them is picked by name.
const QList<OfferedVoice> espeakVoices{
    {QLocale(QStringLiteral("en_US")), QStringLiteral("English (Caribbean)")},
    {QLocale(QStringLiteral("en_US")), QStringLiteral("English (America)")},
    {QLocale(QStringLiteral("en_US")), QStringLiteral("English (America, New York City)")},
    {QLocale(QStringLiteral("en_GB")), QStringLiteral("English (Scotland)")},
    {QLocale(QStringLiteral("en_GB")), QStringLiteral("English (Great Britain)")},
    {QLocale(QStringLiteral("pt_BR")), QStringLiteral("Portuguese (Portugal)")},
    {QLocale(QStringLiteral("pt_BR")), QStringLiteral("Portuguese (Brazil)")},
    {QLocale(QStringLiteral("fr_BE")), QStringLiteral("French (Belgium)")},
    {QLocale(QStringLiteral("fr_CH")), QStringLiteral("French (Switzerland)")},
    {QLocale(QStringLiteral("fr_FR")), QStringLiteral("French (France)")},
    {QLocale(QStringLiteral("de_DE")), QStringLiteral("German")},
    {QLocale(QStringLiteral("nb_NO")), QStringLiteral("Norwegian Bokmål")},
};

}  // namespace

// Checks voiceForLanguage against the espeak-ng list above, and against a short list that has no
// voice under the wanted language's own country.
class VoiceForLanguageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chosenVoice_data()
    {
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("desktop");
        QTest::addColumn<QString>("voice");  // empty: none
        // A bare language with a desktop country that has a voice of it picks that country's
        // voice: here Great Britain, not Scotland, although both are under en_GB.
        QTest::newRow("en, British desktop") << "en"
                                             << "en_GB"
                                             << "English (Great Britain)";
        QTest::newRow("en, American desktop") << "en"
                                              << "en_US"
                                              << "English (America)";
        // The desktop names no country of English, so the expected voice is the British one, not
        // the first en_US entry (Caribbean).
        QTest::newRow("en, Italian desktop: the texts' own country") << "en"
                                                                     << "it_IT"
                                                                     << "English (Great Britain)";
        // Australia is a country of English with no voice listed, so the result matches the
        // Italian desktop row.
        QTest::newRow("en, Australian desktop: no voice of it") << "en"
                                                                << "en_AU"
                                                                << "English (Great Britain)";
        // A country in the wanted code outweighs the desktop's country, and the voice is found by
        // its name although Qt lists it under pt_BR.
        QTest::newRow("pt_PT, Brazilian desktop: the file's country") << "pt_PT"
                                                                      << "pt_BR"
                                                                      << "Portuguese (Portugal)";
        QTest::newRow("pt, Brazilian desktop") << "pt"
                                               << "pt_BR"
                                               << "Portuguese (Brazil)";
        // Belgium is listed before France, yet France is expected when the desktop gives no French
        // country.
        QTest::newRow("fr, German desktop") << "fr"
                                            << "de_DE"
                                            << "French (France)";
        QTest::newRow("fr, Swiss French desktop") << "fr"
                                                  << "fr_CH"
                                                  << "French (Switzerland)";
        // The German voice's name carries no country in parentheses, and it is still chosen for
        // "de".
        QTest::newRow("de, a voice named by language only") << "de"
                                                            << "it_IT"
                                                            << "German";
        // The "C" locale gives no country, and the only Norwegian Bokmål voice is expected.
        QTest::newRow("nb") << "nb"
                            << "C"
                            << "Norwegian Bokmål";
        QTest::newRow("no voice of the language") << "it"
                                                  << "it_IT"
                                                  << "";
    }
    void chosenVoice()
    {
        QFETCH(QString, wanted);
        QFETCH(QString, desktop);
        QFETCH(QString, voice);
        // An empty optional means no offered voice speaks the wanted language.
        const std::optional<OfferedVoice> chosen = voiceForLanguage(wanted, QLocale(desktop), espeakVoices);
        // Mapping an empty result to an empty name lets the "" row above stand for "none".
        QCOMPARE(chosen ? chosen->name : QString(), voice);
    }

    // A school's voice listed only under another country of the language
    // still speaks it.
    void anyVoiceOfTheLanguage()
    {
        // Neither voice is under es_ES. Montserrat is under Catalan, which must not count as
        // Spanish.
        const QList<OfferedVoice> offered{{QLocale(QStringLiteral("es_MX")), QStringLiteral("Paulina")},
                                          {QLocale(QStringLiteral("ca_ES")), QStringLiteral("Montserrat")}};
        // The C locale desktop supplies no country to prefer, so only the language "es" can select
        // a voice.
        const std::optional<OfferedVoice> chosen = voiceForLanguage(QStringLiteral("es"), QLocale::c(), offered);
        QVERIFY(chosen);
        QCOMPARE(chosen->name, QStringLiteral("Paulina"));
    }
};

// No widgets are created, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(VoiceForLanguageTest)
#include "VoiceForLanguageTest.moc"
