#pragma once

#include <QString>

#include <array>

// The designed names of the program's windows and of the start and menu
// windows' controls. They are also the section and key names of the
// translation files ("[FormMenu]", "Command1.Caption="), so they never
// change; every other file takes them from here.
namespace zorbatel::names {

inline const QString StartWindow = QStringLiteral("FormAvvio");
inline const QString MenuWindow = QStringLiteral("FormMenu");
// "FormZorbatel1" .. "FormZorbatel10"
inline QString exerciseWindow(int number) { return QStringLiteral("FormZorbatel%1").arg(number); }

namespace start {
// A label array: the title at index 0, edition 2's date at index 2.
inline const QString Labels = QStringLiteral("Label2");
constexpr int TitleIndex = 0;
constexpr int DateIndex = 2;
inline const QString Go = QStringLiteral("BottoneAvvio");
}  // namespace start

namespace menu {
// The buttons of exercises 1 to 10, in that order: the names do not follow
// the numbers at the end of the list.
inline const std::array<QString, 10> ExerciseButtons{
    QStringLiteral("Command2"),  QStringLiteral("Command3"), QStringLiteral("Command4"), QStringLiteral("Command5"),
    QStringLiteral("Command6"),  QStringLiteral("Command7"), QStringLiteral("Command8"), QStringLiteral("Command9"),
    QStringLiteral("Command11"), QStringLiteral("Command10")};
inline const QString Exit = QStringLiteral("Command1");
inline const QString Sounds = QStringLiteral("Check1");
inline const QString Voice = QStringLiteral("Check2");
inline const QString Languages = QStringLiteral("mnuLanguages");
// The menu entry array of the languages, one entry per translation file.
inline const QString LanguageEntries = QStringLiteral("mnuLanguage");
}  // namespace menu

}  // namespace zorbatel::names
