/*
 * Gathers what the window signals during one step of the child and says it as one announcement.
 * add queues each sentence, and the first one queued arms a zero-delay timer. sayPending therefore
 * runs after the current event, when the window has moved the focus, and joins the queue with
 * spaces. The counts are copied from countChanged, so an answer's sentence quotes the value
 * emitted just before answered.
 */
#include "LessonAnnouncer.h"

#include "AccessibleTexts.h"

#include <QTimer>

namespace zorbatel {

LessonAnnouncer::LessonAnnouncer(ExerciseWindow &window, DragDesign symbols)
    : window_(window), symbols_(std::move(symbols))
{
    connect(&window, &ExerciseWindow::questionAsked, this, &LessonAnnouncer::questionAsked);
    connect(&window, &ExerciseWindow::answered, this, &LessonAnnouncer::answered);
    connect(&window, &ExerciseWindow::tableDone, this, [this] { add(text("Said.TableDone")); });
    connect(&window, &ExerciseWindow::symbolHeld, this, &LessonAnnouncer::symbolHeld);
    connect(&window, &ExerciseWindow::countChanged, this, &LessonAnnouncer::countChanged);
    // Closing empties the queue, so sentences queued for a closing window are dropped and the next
    // sentence arms a new timer.
    connect(&window, &Form::closing, this, [this] { pending_.clear(); });
}

QString LessonAnnouncer::text(std::string_view key) const { return AccessibleTexts::text(window_, key); }

QString LessonAnnouncer::item(const QString &picture) const { return AccessibleTexts::item(window_, picture); }

void LessonAnnouncer::countChanged(Count count, int value, CountStyle)
{
    (count == Count::Right ? right_ : wrong_) = value;
}

void LessonAnnouncer::questionAsked(const QStringList &items)
{
    if (items.size() == 1) {
        add(text("Said.Question").arg(item(items.front())));
        return;
    }
    QStringList names;
    for (const QString &picture : items)
        names << item(picture);
    add(text("Said.Table").arg(names.join(QStringLiteral(", "))));
}

void LessonAnnouncer::answered(const Answer &answer)
{
    add(answer.right ? text("Said.Right").arg(right_) : text("Said.Wrong").arg(wrong_));
    // placed_ stays true until sayPending, so the symbolHeld(-1) that follows a right drop in the
    // same step says no "put back". For example, a right answer in row 3 queues Said.Right, then
    // RowDone with 3 and the item's name.
    placed_ = answer.right && answer.row > 0;
    if (placed_)
        add(text("RowDone").arg(answer.row).arg(item(answer.item)) + QLatin1Char('.'));
}

void LessonAnnouncer::symbolHeld(RegionCode region)
{
    if (region < 0) {
        // A symbol placed leaves the hand by itself: nothing was put back.
        if (!placed_)
            add(text("Said.PutBack"));
        return;
    }
    const auto code = static_cast<size_t>(region);
    // A region code indexes the edition's drag symbols; a code past their end says nothing.
    if (code >= symbols_.symbols.size())
        return;
    const DragDesign::Symbol &symbol = symbols_.symbols[code];
    if (const Control *held = window_.control(symbol.name, symbol.index))
        add(text("Said.Held").arg(held->accessibleName()));
}

void LessonAnnouncer::add(const QString &sentence)
{
    // Only an empty queue arms the timer. For example, answered and symbolHeld(-1) in one step
    // make a single announcement of two sentences.
    if (pending_.isEmpty())
        QTimer::singleShot(0, this, &LessonAnnouncer::sayPending);
    pending_ << sentence;
}

void LessonAnnouncer::sayPending()
{
    window_.announce(pending_.join(QLatin1Char(' ')));
    pending_.clear();
    placed_ = false;
}

}  // namespace zorbatel
