#include "AccessibleTexts.h"

#include "shell/Program.h"

#include <algorithm>

namespace zorbatel {

const std::vector<DesignedText> &AccessibleTexts::designed()
{
    static const std::vector<DesignedText> texts{
        {"RightCount", "risposte esatte: %1"},
        {"WrongCount", "risposte errate: %1"},
        {"FaceRight", "giusto!"},
        {"FaceWrong", "riprova"},
        {"RowOpen", "riga %1: %2, da completare"},
        {"RowDone", "riga %1: %2, fatta"},
        {"Item.bluebird", "un uccellino"},
        {"Item.butterfly", "una farfalla blu"},
        {"Item.camel", "un cammello"},
        {"Item.cat_face", "un gattino"},
        {"Item.caterpillar", "un bruco"},
        {"Item.clownfish", "tre pesci pagliaccio"},
        {"Item.crab", "un granchio"},
        {"Item.dinosaur", "un dinosauro"},
        {"Item.duck_face", "un pulcino"},
        {"Item.fawn", "un cerbiatto"},
        {"Item.green_butterfly", "una farfalla verde"},
        {"Item.grey_cat", "un gatto grigio"},
        {"Item.insect", "un grillo"},
        {"Item.jay", "una ghiandaia"},
        {"Item.mouse_face", "un topolino"},
        {"Item.panda", "un panda"},
        {"Item.red_horse", "un cavallo rosso"},
        {"Item.teddy_bear", "un orsacchiotto"},
        {"Item.terrier", "un cane"},
        {"Item.tropical_fish", "un pesce tropicale"},
        {"Item.turquoise_dinosaur", "un dinosauro turchese"},
        {"Item.turtle", "una tartaruga"},
        {"Item.yellow_fish", "un pesce giallo"},
    };
    return texts;
}

QString AccessibleTexts::fileKey(std::string_view key)
{
    return QStringLiteral("Accessible.") + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

void AccessibleTexts::reload(Program &program)
{
    program_ = &program;
    read_.clear();
}

QString AccessibleTexts::text(std::string_view key)
{
    const QString fileKey = AccessibleTexts::fileKey(key);
    if (const auto known = read_.constFind(fileKey); known != read_.constEnd())
        return *known;
    QString text = program_ ? program_->LanguageString(fileKey) : QString();
    if (text.isEmpty()) {
        const auto &table = designed();
        const auto entry = std::find_if(table.begin(), table.end(), [key](const DesignedText &t) { return t.key == key; });
        if (entry != table.end())
            text = QString::fromUtf8(entry->italian.data(), static_cast<qsizetype>(entry->italian.size()));
    }
    read_.insert(fileKey, text);
    return text;
}

QString AccessibleTexts::item(const QString &picture)
{
    const QByteArray key = QByteArrayLiteral("Item.") + picture.toUtf8();
    return text(std::string_view(key.constData(), static_cast<size_t>(key.size())));
}

}  // namespace zorbatel
