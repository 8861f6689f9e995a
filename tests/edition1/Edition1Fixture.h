#pragma once

#include "edition1/Windows1.h"
#include "shell/Program.h"
#include "shell/exercise/ExerciseWindow.h"
#include "shell/forms/Form.h"
#include "tests/support/RecordingServices.h"

#include <QAbstractButton>
#include <QTest>

#include <cmath>
#include <deque>
#include <functional>

namespace zorbatel::testing {

// The whole of edition 1, its twelve windows built as the program builds
// them, over recording services. The random source gives the queued values
// first, then those of `values` (0 by default).
class Edition1Fixture {
public:
    RecordingServices services;
    std::deque<float> queued;
    std::function<float()> values = [] { return 0.0f; };
    RandomSource random{[this] { return nextValue(); }};
    Program program{Edition::One, services, random};

    Edition1Fixture()
    {
        services.title = QStringLiteral("zorbatel");
        edition1::addWindows(program);
    }

    // Values spread evenly over [0, 1) in an order without pattern, so a run
    // of questions meets every slot and every row region.
    void spreadValues()
    {
        values = [n = 0]() mutable { return static_cast<float>(std::fmod(++n * 0.6180339887, 1.0)); };
    }
    // A data column "exercise" with one row for each of first..last.
    static void exerciseRows(int first, int last)
    {
        QTest::addColumn<int>("exercise");
        for (int n = first; n <= last; ++n)
            QTest::addRow("exercise %d", n) << n;
    }

    // A value whose draw from 1 to n gives k.
    static float valueFor(int k, int n) { return (k - 0.5f) / n; }

    float nextValue()
    {
        if (queued.empty())
            return values();
        const float value = queued.front();
        queued.pop_front();
        return value;
    }

    Form &form(const QString &name) const
    {
        Form *f = program.form(name);
        if (!f)
            qFatal("no window %s", qPrintable(name));
        return *f;
    }
    ExerciseWindow &exercise(int number) const { return static_cast<ExerciseWindow &>(program.exerciseWindow(number)); }
    ExerciseWindow &open(int number) const
    {
        ExerciseWindow &window = exercise(number);
        window.show();
        return window;
    }

    static Control &control(const Form &window, const QString &name, int index = -1)
    {
        Control *c = window.control(name, index);
        if (!c)
            qFatal("no control %s(%d) in %s", qPrintable(name), index, qPrintable(window.name()));
        return *c;
    }
    static QString caption(const Form &window, const char *name)
    {
        return control(window, QLatin1String(name)).caption();
    }
    static bool visible(const Form &window, const char *name, int index = -1)
    {
        return control(window, QLatin1String(name), index).isVisible();
    }
    static bool enabled(const Form &window, const char *name, int index = -1)
    {
        return control(window, QLatin1String(name), index).isEnabled();
    }

    // A click as the user makes it: a disabled button ignores it; a menu
    // command acts at once.
    static void click(const Form &window, const QString &name, int index = -1)
    {
        Control &c = control(window, name, index);
        if (c.action())
            c.action()->trigger();
        else if (auto *button = qobject_cast<QAbstractButton *>(c.widget()))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            qFatal("%s cannot be clicked", qPrintable(c.key()));
    }
    static void click(const Form &window, const char *name) { click(window, QLatin1String(name)); }

    // Hands a drop to the window as the drag machinery does once the target
    // has taken it.
    static void drop(Form &window, const QString &target, int index, const QString &source, int sourceIndex = -1)
    {
        window.controlDropped(control(window, target, index), control(window, source, sourceIndex));
    }

    // The slot boxes shown now, by number.
    static QList<int> visibleSlots(const Form &window)
    {
        QList<int> shown;
        for (const Control *c : window.controls())
            if (c->name() == QLatin1String("PictureDentro") && c->isVisible())
                shown << c->index();
        return shown;
    }
};

}  // namespace zorbatel::testing
