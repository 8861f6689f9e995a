#pragma once

#include <QString>

// The designed names of the controls that every exercise window of both
// editions has. They are also the key names of the translation files
// ("Command2.Caption="), so they never change; every other file takes them
// from here. The names that differ between the editions are declared with
// each edition's window designs.
namespace zorbatel::names::exercise {

inline const QString GoOn = QStringLiteral("Command2");  // "avanti"
// Menu bar commands.
inline const QString Reset = QStringLiteral("MenuAzzera");
inline const QString About = QStringLiteral("MenuInformazioni");
inline const QString Leave = QStringLiteral("mnuEsci");
// The scoreboard: captions, counts and the two faces.
inline const QString RightCaption = QStringLiteral("Label1");
inline const QString WrongCaption = QStringLiteral("Label2");
inline const QString RightCount = QStringLiteral("EtichettaEsatti");
inline const QString WrongCount = QStringLiteral("EtichettaErrati");
inline const QString RightFace = QStringLiteral("ComandoIconaSi");
inline const QString WrongFace = QStringLiteral("ComandoIconaNo");
// The hidden item boxes on the drawing, indexed by slot number.
inline const QString Slots = QStringLiteral("PictureDentro");
// The table of the drag-and-drop windows: each row's item and drop box,
// indexed by row 1..5, and the rules between them.
inline const QString RowItems = QStringLiteral("Picture2");
inline const QString DropBoxes = QStringLiteral("Image3");
inline const QString RowRules = QStringLiteral("Line2");
inline const QString ColumnRule = QStringLiteral("Line1");

}  // namespace zorbatel::names::exercise
