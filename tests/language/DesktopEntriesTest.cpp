// The menu entries of both programs speak every language zorbatel2 speaks:
// for the language of each shipped translation, a GenericName and a Comment
// of its own; and the Italian search words stand under Keywords[it], not
// among the English ones.
#include "shell/files/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTest>

using namespace zorbatel::files;

namespace {

const QStringList DesktopFiles = {QStringLiteral("org.example.zorbatel.zorbatel.desktop"),
                                  QStringLiteral("org.example.zorbatel.zorbatel2.desktop")};

// The keys of a desktop entry ("Comment[it]") with their values.
QHash<QString, QString> desktopEntry(const QString &file)
{
    QFile entry(QStringLiteral(ZORBATEL_PACKAGING_DIR "/") + file);
    QHash<QString, QString> keys;
    if (!entry.open(QIODevice::ReadOnly))
        return keys;
    for (const QString &line : QString::fromUtf8(entry.readAll()).split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0 && !line.startsWith(u'#'))
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// The language of a translation's Locale as desktop entries name it: "pt" for "pt_PT".
QString desktopLanguage(const QString &translation)
{
    const auto locale =
        readProfileValue(QStringLiteral(ZORBATEL_TRANSLATIONS_DIR "/") + translation, "Language", "Locale");
    return locale ? locale->section(u'_', 0, 0) : QString();
}

}  // namespace

class DesktopEntriesTest : public QObject {
    Q_OBJECT
private slots:
    void everyLanguageHasItsWords_data();
    void everyLanguageHasItsWords();
    void italianKeywordsHaveTheirOwnKey_data();
    void italianKeywordsHaveTheirOwnKey();
};

void DesktopEntriesTest::everyLanguageHasItsWords_data()
{
    QTest::addColumn<QString>("desktopFile");
    QTest::addColumn<QString>("language");
    const QStringList translations =
        QDir(QStringLiteral(ZORBATEL_TRANSLATIONS_DIR)).entryList({QStringLiteral("*.lng")}, QDir::Files);
    QVERIFY(!translations.isEmpty());
    for (const QString &file : DesktopFiles) {
        for (const QString &translation : translations) {
            const QString language = desktopLanguage(translation);
            QVERIFY2(!language.isEmpty(), qPrintable(translation));
            if (language != u"en")  // English is the entries' own, unmarked
                QTest::addRow("%s %s", qPrintable(file), qPrintable(language)) << file << language;
        }
    }
}

void DesktopEntriesTest::everyLanguageHasItsWords()
{
    QFETCH(QString, desktopFile);
    QFETCH(QString, language);
    const QHash<QString, QString> entry = desktopEntry(desktopFile);
    for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment")}) {
        const QString translated = entry.value(QStringLiteral("%1[%2]").arg(key, language));
        QVERIFY2(!translated.isEmpty(), qPrintable(key + u'[' + language + u']'));
        QVERIFY2(translated != entry.value(key), qPrintable(translated));
    }
}

void DesktopEntriesTest::italianKeywordsHaveTheirOwnKey_data()
{
    QTest::addColumn<QString>("desktopFile");
    for (const QString &file : DesktopFiles)
        QTest::newRow(qPrintable(file)) << file;
}

void DesktopEntriesTest::italianKeywordsHaveTheirOwnKey()
{
    QFETCH(QString, desktopFile);
    const QHash<QString, QString> entry = desktopEntry(desktopFile);
    const QStringList italian = entry.value(QStringLiteral("Keywords[it]")).split(u';', Qt::SkipEmptyParts);
    QVERIFY(italian.contains(u"dentro") && italian.contains(u"fuori"));
    const QStringList english = entry.value(QStringLiteral("Keywords")).split(u';', Qt::SkipEmptyParts);
    QVERIFY(!english.isEmpty());
    for (const QString &word : italian)
        QVERIFY2(!english.contains(word), qPrintable(word));
}

QTEST_GUILESS_MAIN(DesktopEntriesTest)
#include "DesktopEntriesTest.moc"
