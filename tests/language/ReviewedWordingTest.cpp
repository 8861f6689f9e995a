// Wording of the shipped translations that a review found wrong, kept right:
// each reviewed text stands in every window that has its key, and the
// Portuguese file is European Portuguese throughout.
#include "shell/files/ProfileLine.h"
#include "shell/files/ProfileText.h"
#include "shell/windows/WindowNames.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace zorbatel::files;

namespace {

QString translationText(const QString &language)
{
    QFile file(QStringLiteral(ZORBATEL_TRANSLATIONS_DIR "/") + language + QStringLiteral(".lng"));
    return file.open(QIODevice::ReadOnly) ? decodeProfileText(file.readAll()).text : QString();
}

}  // namespace

class ReviewedWordingTest : public QObject {
    Q_OBJECT
private slots:
    void reviewedTextStandsEverywhere_data();
    void reviewedTextStandsEverywhere();
    void portugueseHasNoBrazilianForm_data();
    void portugueseHasNoBrazilianForm();
};

void ReviewedWordingTest::reviewedTextStandsEverywhere_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sections");  // none: every section with the key
    const auto row = [](const char *language, const char *key, const char *text, QStringList sections = {}) {
        QTest::addRow("%s %s", language, key)
            << QString::fromUtf8(language) << key << QString::fromUtf8(text) << sections;
    };
    // Image2 is the answer given in exercises 1 to 5 (the drawing in 6 to 10).
    QStringList answerWindows;
    for (int number = 1; number <= 5; ++number)
        answerWindows << zorbatel::names::exerciseWindow(number);
    // Not the Russianisms "Вірно"/"Невірно". "Правильно"/"Неправильно", as
    // the spoken counts say, are wider than the counters' labels: "Добре"
    // (well done) and "Помилки" (mistakes).
    row("Українська", "Label1.Caption", "Добре");
    row("Українська", "Label2.Caption", "Помилки");
    // The answer the child gave, not "this particular answer".
    row("Українська", "Image2.AccessibleName", "твоя відповідь", answerWindows);
    row("Русский", "Image2.AccessibleName", "твой ответ", answerWindows);
    row("Čeština", "Image2.AccessibleName", "tvoje odpověď", answerWindows);
    row("Español", "Label2(2).Caption", "1 de septiembre de 2003");
    row("Deutsch", "Accessible.Item.turquoise_dinosaur", "ein türkisfarbener Dinosaurier");
    // A table's row is a "linha", a fawn a "veadinho" (a "corça" is a doe).
    row("Português", "Locale", "pt_PT");
    row("Português", "Image1(0).AccessibleDescription", "leve-o para a linha certa da tabela");
    row("Português", "Accessible.RowOpen", "linha %1: %2, por fazer");
    row("Português", "Accessible.RowDone", "linha %1: %2, feita");
    row("Português", "Accessible.Item.fawn", "um veadinho");
}

void ReviewedWordingTest::reviewedTextStandsEverywhere()
{
    QFETCH(QString, language);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QStringList, sections);
    const QString file = translationText(language);
    QVERIFY(!file.isEmpty());
    QString section;
    QStringList found;
    for (const QString &line : file.split(u'\n')) {
        const ProfileLine parsed = parseProfileLine(line);
        if (parsed.kind == ProfileLine::Kind::Section)
            section = parsed.name.toString();
        if (parsed.kind != ProfileLine::Kind::Entry || parsed.name != key
            || !(sections.isEmpty() || sections.contains(section)))
            continue;
        QCOMPARE(parsed.value.toString(), u'"' + text + u'"');
        found << section;
    }
    QVERIFY2(sections.isEmpty() ? !found.isEmpty() : found == sections, qPrintable(key));
}

// Forms of Brazilian Portuguese, each beside the European one the file uses.
void ReviewedWordingTest::portugueseHasNoBrazilianForm_data()
{
    QTest::addColumn<QString>("word");
    QTest::newRow("fila (linha)") << "fila";
    QTest::newRow("pelúcia (peluche)") << QString::fromUtf8("pelúcia");
    QTest::newRow("pintinho (pintainho)") << "pintinho";
    QTest::newRow("cachorro (cão)") << "cachorro";
    QTest::newRow("cinza (cinzento)") << "cinza";
    QTest::newRow("pegue (leve)") << "pegue";
    QTest::newRow("a fazer (por fazer)") << "a fazer";
}

void ReviewedWordingTest::portugueseHasNoBrazilianForm()
{
    QFETCH(QString, word);
    const QString file = translationText(QString::fromUtf8("Português"));
    QVERIFY(!file.isEmpty());
    const QRegularExpression wholeWord(QStringLiteral("\\b%1\\b").arg(word),
                                       QRegularExpression::CaseInsensitiveOption
                                           | QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = wholeWord.match(file);
    QVERIFY2(!match.hasMatch(), qPrintable(file.mid(match.capturedStart() - 40, 80)));
}

QTEST_GUILESS_MAIN(ReviewedWordingTest)
#include "ReviewedWordingTest.moc"
