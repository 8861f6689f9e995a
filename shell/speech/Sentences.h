#pragma once

#include "core/Region.h"

#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace zorbatel::speech {

// A key of the [Strings] section of a translation file, looked up: its text,
// empty when the file lacks it.
using Lookup = std::function<QString(const QString &key)>;

// The sentences the programs say aloud, made from the texts a lookup gives.
// The keys, and how a translator writes them:
//
//   Speech.Question        when a question starts: "Dov'è {item}?"
//   Speech.Answer.<region> after a right answer, or a row of the table
//                          filled rightly: "{item} è dentro la linea rossa!"
//                          <region> is the region's name (regions below)
//   Speech.TryAgain        after a wrong answer; it names no region
//   Speech.TableDone       when the table is full: a short praise that names
//                          the button "avanti" as the window shows it
//   Speech.Item.<picture>  the picture as the templates name it, with its
//                          article where the language has one: "il panda"
//
// {item} in a template stands for Speech.Item.<picture>. A language that
// needs the item in another form too (another case) writes {item.<form>} and
// gives every picture Speech.Item.<picture>.<form>. A picture whose
// sentences need other words around it (a plural, a gender) names a variant,
// Speech.Item.<picture>.Variant="plural", and every template that names a
// picture then has that variant as well: Speech.Question.plural="Dove sono
// {item}?". A sentence starts with a capital letter whatever its template or
// its item begins with. Where a text it needs is missing, a sentence is
// empty: the program says nothing rather than speak another language.
class Sentences {
public:
    // `regions` holds the region names by region code.
    Sentences(Lookup lookup, std::vector<std::string_view> regions);

    QString question(const QString &picture) const;
    QString answer(const QString &picture, RegionCode region) const;
    QString tryAgain() const;
    QString tableDone() const;

private:
    QString aboutItem(const QString &templateKey, const QString &picture) const;

    Lookup lookup_;
    std::vector<std::string_view> regions_;
};

// The key prefix of a picture's texts: "Speech.Item.panda".
QString itemKey(const QString &picture);
// `sentence` with its first letter made a capital.
QString startingWithCapital(const QString &sentence);

}  // namespace zorbatel::speech
