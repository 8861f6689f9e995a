#pragma once

#include <QHash>
#include <QString>

#include <string_view>
#include <vector>

namespace zorbatel {

class Program;

// What the exercise windows tell assistive tools while a child plays: the
// counts, the faces, the state of each row and what each item is. The
// designed texts are Italian and live in one table; edition 2 reads each one
// in the chosen language from the [Strings] section of the translation file,
// under the key "Accessible." followed by the table's key, and keeps the
// Italian where the file lacks it. "%1" and "%2" stand for numbers and names.
struct DesignedText {
    std::string_view key;      // "RightCount", "Item.panda"
    std::string_view italian;  // "risposte esatte: %1"
};

class AccessibleTexts {
public:
    static const std::vector<DesignedText> &designed();
    // The key in the translation files: "Accessible.RightCount".
    static QString fileKey(std::string_view key);

    // Forgets the texts read so far: the window loads, maybe in a new language.
    void reload(Program &program);
    QString text(std::string_view key);
    // What an item picture shows: "un panda".
    QString item(const QString &picture);

private:
    Program *program_ = nullptr;
    QHash<QString, QString> read_;
};

}  // namespace zorbatel
