#pragma once

class QCoreApplication;

namespace zorbatel {

// Qt's own texts (the Yes, No and OK of message boxes) in the language of
// the desktop, so an Italian classroom sees "Sì" under an Italian question.
void installSystemLanguage(QCoreApplication &app);

}  // namespace zorbatel
