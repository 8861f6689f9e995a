#pragma once

#include "DragDropWindow.h"
#include "ExerciseEvents.h"
#include "ScoreDisplay.h"

#include <QObject>
#include <QStringList>

namespace zorbatel {

// Tells a screen reader what happens in an exercise window as it happens:
// the new question's pictures, the result of each answer with its count, a
// row done, the table done, the symbol picked up or put back. What one step
// of the child brings is said at once, after the window has moved the focus
// (a screen reader speaks the control that takes the focus first).
class LessonAnnouncer : public QObject {
    Q_OBJECT
public:
    LessonAnnouncer(ExerciseWindow &window, DragDesign symbols);

private:
    void questionAsked(const QStringList &items);
    void answered(const Answer &answer);
    void symbolHeld(RegionCode region);
    void countChanged(Count count, int value, CountStyle style);
    void add(const QString &sentence);
    void sayPending();
    QString text(std::string_view key) const;
    QString item(const QString &picture) const;

    ExerciseWindow &window_;
    DragDesign symbols_;
    int right_ = 0, wrong_ = 0;
    bool placed_ = false;  // this step put a symbol in its row
    QStringList pending_;
};

}  // namespace zorbatel
