#pragma once

#include "ScriptedValues.h"

#include "edition2/Edition2.h"
#include "shell/exercise/ExerciseWindow.h"
#include "tests/support/RecordingServices.h"

#include <QAction>
#include <QSet>
#include <QTest>

namespace zorbatel::testing {

// The whole of edition 2 over recorded services and scripted draws.
// Windows are opened the way the menu opens them; every draw of a colour,
// slot, row or sound takes the next scripted value.
class Edition2Fixture {
public:
    ScriptedValues values;
    RecordingServices services;
    RandomSource random{[this] { return values.next(); }};
    edition2::Edition2 edition{services, random};

    Program &program() { return edition.program(); }
    Form &window(int exercise) { return program().exerciseWindow(exercise); }
    Form &menu() { return *program().form(QStringLiteral("FormMenu")); }

    // Opens an exercise with the given values for its first question, which
    // follow the colour drawn at load and the colour of the question.
    Form &open(int exercise, const std::vector<float> &question = {})
    {
        values.queue({ScriptedValues::AnyColour, ScriptedValues::AnyColour});
        values.queue(question);
        Form &form = window(exercise);
        form.show();
        return form;
    }

    // The values of the next question: its colour, then the slot or rows.
    void nextQuestion(const std::vector<float> &question)
    {
        values.queue({ScriptedValues::AnyColour});
        values.queue(question);
    }

    // Test rows "exercise n opens n + 1" for n from first to last.
    static void addProgressionRows(int first, int last)
    {
        QTest::addColumn<int>("exercise");
        for (int exercise = first; exercise <= last; ++exercise)
            QTest::addRow("exercise %d opens %d", exercise, exercise + 1) << exercise;
    }

    static Control &control(const Form &form, const QString &name, int index = -1)
    {
        Control *c = form.control(name, index);
        if (!c)
            qFatal("%s has no control %s(%d)", qPrintable(form.name()), qPrintable(name), index);
        return *c;
    }

    // A real left click on a button; disabled buttons ignore it.
    static void click(const Form &form, const QString &name)
    {
        QTest::mouseClick(control(form, name).widget(), Qt::LeftButton);
    }

    static void command(const Form &form, const QString &name) { control(form, name).action()->trigger(); }

    static QSet<int> visibleSlots(const Form &form)
    {
        QSet<int> shown;
        for (const Control *c : form.controls())
            if (c->name() == QLatin1String("PictureDentro") && c->isVisible())
                shown.insert(c->index());
        return shown;
    }

    static const Scoreboard &score(Form &form) { return dynamic_cast<ExerciseWindow &>(form).scoreboard(); }
    static QString caption(const Form &form, const QString &name) { return control(form, name).caption(); }
    static bool smiling(const Form &form)
    {
        return control(form, QStringLiteral("ComandoIconaSi")).isVisible()
            && !control(form, QStringLiteral("ComandoIconaNo")).isVisible();
    }
    static bool frowning(const Form &form)
    {
        return !control(form, QStringLiteral("ComandoIconaSi")).isVisible()
            && control(form, QStringLiteral("ComandoIconaNo")).isVisible();
    }

    QStringList loadedWindows()
    {
        QStringList names;
        for (const Form *form : program().loadedForms())
            names << form->name();
        return names;
    }

    QString successSound(int which) const { return services.folder + QStringLiteral("/suoni/si%1.wav").arg(which); }
    QString failureSound() const { return services.folder + QStringLiteral("/suoni/no.wav"); }
};

}  // namespace zorbatel::testing
