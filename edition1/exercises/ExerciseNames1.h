#pragma once

#include <QString>

// The designed names of the exercise controls that only edition 1 has, or
// that mean something else in its windows. They never change; every other
// file takes them from here (the names both editions share:
// shell/exercise/ExerciseNames.h).
namespace zorbatel::names::edition1 {

// The sunken box that shows the drawing and holds the item boxes.
inline const QString Drawing = QStringLiteral("Picture1");
// The answer windows: the two buttons, and the boxes that repeat the right
// answer between them, indexed by region code.
inline const QString InsideButton = QStringLiteral("BtDentro");
inline const QString OutsideButton = QStringLiteral("BtFuori");
inline const QString EchoBoxes = QStringLiteral("Picture2");
// The drag-and-drop windows: the two symbols.
inline const QString InsideSymbol = QStringLiteral("Image1");
inline const QString OutsideSymbol = QStringLiteral("Image2");

}  // namespace zorbatel::names::edition1
