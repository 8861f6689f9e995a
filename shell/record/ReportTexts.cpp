/*
 * Holds the report's designed Italian texts in one table and answers each key through the lookup
 * under the "Report." prefix. text() and fileKey() pass the same prefix to the files helpers, so a
 * key asked for and the key in the file agree.
 */
#include "ReportTexts.h"

namespace zorbatel::record {

namespace {

constexpr QStringView Prefix = u"Report.";

}  // namespace

const std::vector<ReportText> &ReportTexts::designed()
{
    // A function-local static is built once, on the first call, and the reference returned stays
    // valid for the rest of the program.
    static const std::vector<ReportText> texts{
        {"Title", "Zorbatel: registro degli esercizi"},
        {"Period", "dal %1 al %2"},
        {"NoVisits", "Nessuna visita registrata."},
        {"Account", "utente %1"},
        {"Exercise", "Esercizio"},
        {"Visits", "Visite"},
        {"Time", "Tempo"},
        {"Right", "Esatti"},
        {"Wrong", "Errati"},
        {"Recent", "Esatti nelle ultime %1 visite"},
        {"Passed", "Superato"},
        {"LastVisit", "Ultima visita"},
        {"Yes", "sì"},
        {"No", "no"},
        {"NotPlayed", "Non svolto"},
        {"Playing", "Svolto, non ancora superato"},
        {"Chart", "Esercizio %1: esatti ed errati a ogni visita"},
        {"ChartLatest", "Esercizio %1: esatti ed errati nelle ultime %2 visite"},
    };
    return texts;
}

QString ReportTexts::fileKey(std::string_view key) { return files::textKey(Prefix, key); }

ReportTexts::ReportTexts(TextLookup lookup) : lookup_(std::move(lookup)) {}

QString ReportTexts::text(std::string_view key) const
{
    return files::translatedText(designed(), Prefix, key, lookup_);
}

}  // namespace zorbatel::record
