/*
 * Ties an edition, the services and a random source into the running program: it builds the
 * windows, tracks which are loaded and in what order, hands control from one window to the next,
 * and asks questions through message boxes whose words come from the edition, with Italian
 * fallbacks.
 */
#include "Program.h"

#include "AuthorCredit.h"
#include "exercise/DragDropWindow.h"
#include "exercise/LessonAnnouncer.h"
#include "forms/Form.h"

#include "windows/ProgramWindows.h"
#include <QPointer>

#include <algorithm>

namespace zorbatel {

Program::Program(Edition &edition, Services &services, RandomSource &random)
    : edition_(edition), services_(services), random_(random), feedback_(*this), voice_(*this)
{
    // attach runs before makeProgramWindows, so the edition is plugged in by the time the windows
    // exist.
    edition_.attach(*this);
    forms_ = makeProgramWindows(*this);
    // Only forms that are ExerciseWindow objects get an announcer; qobject_cast gives null for any
    // other.
    for (int n = 1; n <= 10; ++n)
        if (auto *exercise = qobject_cast<ExerciseWindow *>(&exerciseWindow(n)))
            announcers_.push_back(std::make_unique<LessonAnnouncer>(*exercise, edition_.dragDesign()));
}

Program::~Program() = default;

Form &Program::startWindow() const { return *forms_.at(0); }

Form &Program::menuWindow() const { return *forms_.at(1); }

// The list holds the start window at 0 and the menu at 1, so exercise n sits at n + 1: exercise 1
// at 2, exercise 10 at 11.
Form &Program::exerciseWindow(int number) const { return *forms_.at(static_cast<size_t>(number) + 1); }

std::vector<Form *> Program::loadedForms() const { return loaded_; }

void Program::windowLoaded(Form &form)
{
    // A form already listed keeps its place, so loaded_ has no duplicates and its order is that of
    // first loading.
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end())
        loaded_.push_back(&form);
}

void Program::windowUnloaded(Form &form) { std::erase(loaded_, &form); }

QString Program::windowTitle() const { return services_.programTitle(); }

QSizeF Program::screenSizeTwips() const { return services_.screenSizeTwips(); }

Qt::WindowState Program::windowState() const { return edition_.windowState(); }

void Program::passTo(Form &next, Form &current)
{
    // Passing to the window itself only shows it: closing it afterwards would close the window
    // just shown.
    if (&next == &current) {
        next.show();
        return;
    }
    // The next window shows before the current one closes, so the next is on screen before the
    // current goes.
    current.yieldTitle();
    next.show();
    current.close();
}

ButtonTexts Program::dialogButtonTexts() const
{
    const ButtonTexts italian{QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("OK")};
    return edition_.buttonTexts().orElse(italian);
}

MessageAnswer Program::ask(Form &asking, const QString &text, MessageButtons buttons, MessageIcon icon) const
{
    // A QPointer reads as null if the control is destroyed while the box is open.
    const QPointer<Control> focused = asking.focusedControl();
    const MessageAnswer answer =
        services_.messageBox({text, edition_.boxTitle(), buttons, icon, asking.window(), dialogButtonTexts()});
    // However the box was drawn, the keyboard, the focus ring and the switch
    // go on where the child was: with no window manager nothing gives the
    // window back its focus.
    asking.takeFocusBack(focused);
    return answer;
}

// The question in the current language; the Italian one when the language
// has none, so a missing file never asks an empty question.
QString Program::question(const QString &identifier, const QString &italian) const
{
    const QString text = edition_.text(identifier);
    return text.isEmpty() ? italian : text;
}

void Program::ConfirmExit(Form &asking)
{
    const QString text = question(QStringLiteral("0001"), QStringLiteral("Vuoi uscire dal programma?"));
    voice_.sayShown(text);
    if (ask(asking, text, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes)
        services_.endProgram();
}

void Program::ConfirmReturnToMenu(Form &window)
{
    const QString text = question(QStringLiteral("0002"), QStringLiteral("Vuoi tornare al menù?"));
    if (ask(window, text, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes)
        passTo(menuWindow(), window);
}

void Program::ShowAbout(Form &asking)
{
    QString extra;
    // Each non-empty text of 9996 to 9999 becomes a line set below the credit under a rule of 23
    // dashes; with none, the credit stands alone.
    for (const char *id : {"9996", "9997", "9998", "9999"}) {
        const QString line = edition_.text(QLatin1String(id));
        if (!line.isEmpty())
            extra += line + QStringLiteral("\r\n");
    }
    QString text = AuthorCredit(services_.programFolder(), [this](const QString &key) { return edition_.text(key); });
    if (!extra.isEmpty())
        text += QStringLiteral("\r\n") + QString(23, QLatin1Char('-')) + QStringLiteral("\r\n") + extra;
    ask(asking, text, MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace zorbatel
