#include "Program.h"

#include "AuthorCredit.h"
#include "forms/Form.h"

#include <algorithm>

namespace zorbatel {

Program::Program(Edition edition, Services &services, RandomSource &random)
    : edition_(edition), services_(services), random_(random), feedback_(*this)
{}

Program::~Program() = default;

Form &Program::addForm(std::unique_ptr<Form> form)
{
    forms_.push_back(std::move(form));
    return *forms_.back();
}

Form *Program::form(const QString &name) const
{
    for (const auto &f : forms_)
        if (f->name() == name)
            return f.get();
    return nullptr;
}

Form &Program::exerciseWindow(int number) const
{
    Form *window = form(QStringLiteral("FormZorbatel%1").arg(number));
    Q_ASSERT(window);
    return *window;
}

std::vector<Form *> Program::loadedForms() const { return loaded_; }

void Program::noteLoaded(Form &form)
{
    if (std::find(loaded_.begin(), loaded_.end(), &form) == loaded_.end())
        loaded_.push_back(&form);
}

void Program::noteUnloaded(Form &form) { std::erase(loaded_, &form); }

void Program::passTo(Form &next, Form &current)
{
    if (&next == &current) {
        next.show();
        return;
    }
    current.yieldTitle();
    next.show();
    current.close();
}

QString Program::dialogTitle() const
{
    return edition_ == Edition::Two ? QStringLiteral("Zorbatel - intersezione") : QStringLiteral("Zorbatel");
}

QString Program::LanguageString(const QString &identifier) const
{
    return language ? language->LanguageString(identifier) : QString();
}

ButtonTexts Program::dialogButtonTexts() const
{
    const ButtonTexts italian{QStringLiteral("Sì"), QStringLiteral("No"), QStringLiteral("OK")};
    return language ? language->DialogButtonTexts().orElse(italian) : italian;
}

MessageAnswer Program::ask(Form &asking, const QString &text, MessageButtons buttons, MessageIcon icon) const
{
    return services_.messageBox({text, dialogTitle(), buttons, icon, asking.window(), dialogButtonTexts()});
}

// The question in the current language; the Italian one when the language
// has none, so a missing file never asks an empty question.
QString Program::question(const QString &identifier, const QString &italian) const
{
    const QString text = edition_ == Edition::Two ? LanguageString(identifier) : QString();
    return text.isEmpty() ? italian : text;
}

void Program::ConfirmExit(Form &asking)
{
    const QString text = question(QStringLiteral("0001"), QStringLiteral("Vuoi uscire dal programma?"));
    if (ask(asking, text, MessageButtons::YesNo, MessageIcon::Question) == MessageAnswer::Yes)
        services_.endProgram();
}

void Program::ConfirmReturnToMenu(Form &window)
{
    const QString text = question(QStringLiteral("0002"), QStringLiteral("Vuoi tornare al menù?"));
    if (ask(window, text, MessageButtons::YesNo, MessageIcon::Question) != MessageAnswer::Yes)
        return;
    if (Form *menu = form(QStringLiteral("FormMenu")))
        passTo(*menu, window);
}

void Program::ShowAbout(Form &asking)
{
    QString text = AuthorCredit(services_.programFolder());
    if (edition_ == Edition::Two) {
        QString extra;
        for (const char *id : {"9996", "9997", "9998", "9999"}) {
            const QString line = LanguageString(QLatin1String(id));
            if (!line.isEmpty())
                extra += line + QStringLiteral("\r\n");
        }
        if (!extra.isEmpty())
            text += QStringLiteral("\r\n") + QString(23, QLatin1Char('-')) + QStringLiteral("\r\n") + extra;
    }
    ask(asking, text, MessageButtons::Ok, MessageIcon::Information);
}

}  // namespace zorbatel
