// Every shipped language has every text of the report, with the numbers
// and names of the Italian text in it.
#include "shell/files/ProfileFile.h"
#include "shell/record/ReportTexts.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace zorbatel;
using namespace zorbatel::record;

namespace {

const QString Translations = QStringLiteral(ZORBATEL_TRANSLATIONS_DIR);

// A string_view need not end in a zero, so its size is passed along with its data.
QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The set of %-digit markers in a text; order and repeats do not count, so a translation may move
// its numbers and names around.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    return found;
}

}  // namespace

class ReportTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextIsThere_data();
    void everyTextIsThere();
    void italianIsTheDesignedText();
    void lookupFallsBackToItalian();
};

void ReportTranslationsTest::everyTextIsThere_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(Translations).entryList({QStringLiteral("*.lng")}, QDir::Files);
    // An empty or missing folder fails here instead of giving a test with no rows.
    QVERIFY(!files.isEmpty());
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << file;
}

void ReportTranslationsTest::everyTextIsThere()
{
    QFETCH(QString, file);
    const auto values = files::readProfile(Translations + u'/' + file);
    QVERIFY(values);
    for (const ReportText &text : ReportTexts::designed()) {
        const QString key = ReportTexts::fileKey(text.key);
        const QString translated = values->value(QStringLiteral("Strings"), key);
        // Each designed text needs a non-blank translation under its file key, with exactly the
        // Italian text's markers.
        QVERIFY2(!translated.trimmed().isEmpty(), qPrintable(key));
        QVERIFY2(placeholders(translated) == placeholders(fromView(text.italian)), qPrintable(key + u' ' + translated));
    }
}

void ReportTranslationsTest::italianIsTheDesignedText()
{
    // Italiano.lng must match the built-in Italian texts word for word.
    const auto values = files::readProfile(Translations + QStringLiteral("/Italiano.lng"));
    QVERIFY(values);
    for (const ReportText &text : ReportTexts::designed())
        QCOMPARE(values->value(QStringLiteral("Strings"), ReportTexts::fileKey(text.key)), fromView(text.italian));
}

void ReportTranslationsTest::lookupFallsBackToItalian()
{
    // The lookup answers only the file key of "Visits"; every other key gets an empty string and
    // falls back to the built-in Italian, and a default-built ReportTexts gives the Italian
    // directly.
    const ReportTexts texts(
        [](const QString &key) { return key == u"Report.Visits" ? QStringLiteral("Visits") : QString(); });
    QCOMPARE(texts.text("Visits"), QStringLiteral("Visits"));
    QCOMPARE(texts.text("Wrong"), QStringLiteral("Errati"));
    QCOMPARE(ReportTexts().text("Yes"), QStringLiteral("sì"));
}

QTEST_GUILESS_MAIN(ReportTranslationsTest)
#include "ReportTranslationsTest.moc"
