#include "ReportTexts.h"

#include <algorithm>

namespace zorbatel::record {

namespace {

QString fromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

const std::vector<ReportText> &ReportTexts::designed()
{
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

QString ReportTexts::fileKey(std::string_view key) { return QStringLiteral("Report.") + fromView(key); }

ReportTexts::ReportTexts(TextLookup lookup) : lookup_(std::move(lookup)) {}

QString ReportTexts::text(std::string_view key) const
{
    if (lookup_) {
        if (QString translated = lookup_(fileKey(key)); !translated.isEmpty())
            return translated;
    }
    const auto &table = designed();
    const auto entry = std::find_if(table.begin(), table.end(), [key](const ReportText &t) { return t.key == key; });
    return entry == table.end() ? QString() : fromView(entry->italian);
}

}  // namespace zorbatel::record
