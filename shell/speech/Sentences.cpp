/*
 * Builds the spoken sentences from templates fetched through a Lookup. aboutItem picks the
 * template for the picture's variant, if it has one, and replaces each {item} or {item.<form>}
 * with the picture's text. The other sentences are looked up directly. Every sentence passes
 * through startingWithCapital, and a missing text at any step yields an empty sentence.
 */
#include "Sentences.h"

#include <QRegularExpression>

#include <algorithm>

namespace zorbatel::speech {

namespace {

// A string_view need not end in a null, so the size is passed explicitly.
QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// {item} or {item.<form>}; the form is the first capture.
const QRegularExpression &itemPlaceholder()
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\{item(?:\.([A-Za-z0-9_]+))?\})"));
    return placeholder;
}

}  // namespace

Sentences::Sentences(Lookup lookup, std::vector<std::string_view> regions)
    : lookup_(std::move(lookup)), regions_(std::move(regions))
{}

QString Sentences::question(const QString &picture) const
{
    return aboutItem(QStringLiteral("Speech.Question"), picture);
}

QString Sentences::answer(const QString &picture, RegionCode region) const
{
    // A negative code, or one past the list, gives an empty sentence: for example code 4 when
    // edition 2 has four regions.
    if (region < 0 || size_t(region) >= regions_.size())
        return {};
    return aboutItem(QStringLiteral("Speech.Answer.") + qstring(regions_[size_t(region)]), picture);
}

QString Sentences::tryAgain() const { return startingWithCapital(lookup_(QStringLiteral("Speech.TryAgain"))); }

QString Sentences::tableDone() const { return startingWithCapital(lookup_(QStringLiteral("Speech.TableDone"))); }

QString Sentences::aboutItem(const QString &templateKey, const QString &picture) const
{
    const QString item = itemKey(picture);
    // Example: "clownfish" has Variant "plural", so the question template is
    // Speech.Question.plural, "Dove sono {item}?", which becomes "Dove sono i tre pesci
    // pagliaccio?".
    const QString variant = lookup_(item + QStringLiteral(".Variant"));
    // A missing template looks up as empty; with no placeholder matches the result is then an
    // empty sentence.
    const QString pattern = lookup_(variant.isEmpty() ? templateKey : templateKey + u'.' + variant);
    QString sentence;
    qsizetype done = 0;
    for (const QRegularExpressionMatch &found : itemPlaceholder().globalMatch(pattern)) {
        const QString form = found.captured(1);
        const QString named = lookup_(form.isEmpty() ? item : item + u'.' + form);
        // A missing item text, or a missing form, silences the whole sentence rather than leave a
        // placeholder in it.
        if (named.isEmpty())
            return {};
        // Copies the template text from the end of the previous placeholder to the start of this
        // one, then the item's text.
        sentence.append(QStringView(pattern).sliced(done, found.capturedStart() - done)).append(named);
        done = found.capturedEnd();
    }
    // Adds the template text after the last placeholder.
    return startingWithCapital(sentence.append(QStringView(pattern).sliced(done)));
}

QString itemKey(const QString &picture) { return QStringLiteral("Speech.Item.") + picture; }

QString startingWithCapital(const QString &sentence)
{
    // Working in UCS-4 makes a letter outside the Basic Multilingual Plane a single element.
    QList<uint> characters = sentence.toUcs4();
    // Leading punctuation is skipped: in "¿dónde…" the "d" is changed. If a digit comes first,
    // nothing changes.
    const auto first = std::find_if(characters.begin(), characters.end(),
                                    [](uint character) { return QChar::isLetterOrNumber(character); });
    // Title case: a capital that keeps the letter's accent, as a sentence's
    // first letter does (Greek drops it only in capitals).
    if (first != characters.end() && QChar::isLetter(*first))
        *first = QChar::toTitleCase(*first);
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(characters.constData()), characters.size());
}

}  // namespace zorbatel::speech
