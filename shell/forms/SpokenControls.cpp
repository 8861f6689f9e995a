/*
 * Says control names through say_, watching every event of the application. Focus that arrives by
 * Tab or Backtab says the focused widget's name at once. A pointer that enters a widget accepted
 * by saidAtRest_ makes it the resting one and starts the single-shot Rest timer. Leaving it,
 * pressing on it or hiding it stops the timer; when the timer runs out, the name is said if the
 * widget still exists and is visible. Events are only watched, never consumed.
 */
#include "SpokenControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>

namespace zorbatel {

SpokenControls::SpokenControls(std::function<void(const QString &)> say,
                               std::function<bool(const QWidget &)> saidAtRest)
    : say_(std::move(say)), saidAtRest_(std::move(saidAtRest))
{
    rest_.setSingleShot(true);
    rest_.setInterval(Rest);
    connect(&rest_, &QTimer::timeout, this, &SpokenControls::sayResting);
    qApp->installEventFilter(this);
}

QString SpokenControls::spokenName(const QWidget &control)
{
    if (!control.accessibleName().isEmpty())
        return control.accessibleName();
    const auto *button = qobject_cast<const QAbstractButton *>(&control);
    if (!button)
        return {};
    // "&&" stands for one ampersand; a single one marks a shortcut.
    QString words = button->text();
    // Example: "Save && &Quit" becomes "Save \x01 &Quit", then "Save \x01 Quit", then "Save &
    // Quit".
    words.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    return words;
}

bool SpokenControls::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && watched->isWidgetType())
            if (const QString name = spokenName(*static_cast<QWidget *>(watched)); !name.isEmpty())
                say_(name);
        break;
    }
    case QEvent::Enter:
        if (watched->isWidgetType() && saidAtRest_(*static_cast<QWidget *>(watched))) {
            // A later Enter on another widget replaces the resting one and restarts the timer.
            resting_ = static_cast<QWidget *>(watched);
            rest_.start();
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        if (watched == resting_)
            rest_.stop();
        break;
    default:
        break;
    }
    return false;
}

void SpokenControls::sayResting()
{
    if (resting_ && resting_->isVisible())
        if (const QString name = spokenName(*resting_); !name.isEmpty())
            say_(name);
}

}  // namespace zorbatel
