#pragma once

#include <QString>

#include <array>

// The designed names of the exercise controls that only edition 2 has, or
// that mean something else in its windows. They are also key names of the
// translation files, so they never change; every other file takes them from
// here (the names both editions share: shell/exercise/ExerciseNames.h).
namespace zorbatel::names::edition2 {

// The answer windows: the four buttons by region code (outside both, inside
// red, inside blue, inside both), the drawing, and the image that repeats
// the right answer's picture.
inline const std::array<QString, 4> AnswerButtons{QStringLiteral("BtFuori"), QStringLiteral("BtDentroRosso"),
                                                  QStringLiteral("BtDentroBlu"), QStringLiteral("BtDentroEntrambi")};
inline const QString AnswerDrawing = QStringLiteral("Image1");
inline const QString AnswerEcho = QStringLiteral("Image2");
// The drag-and-drop windows: the drawing and the array of drag symbols,
// indexed by region code.
inline const QString DragDrawing = QStringLiteral("Image2");
inline const QString DragSymbols = QStringLiteral("Image1");
// The white panel that holds the scoreboard.
inline const QString ScorePanel = QStringLiteral("PicturesattiErrati");

}  // namespace zorbatel::names::edition2
