#pragma once

#include "RecordingServices.h"
#include "ScriptedValues.h"

#include "edition1/Edition1.h"
#include "edition2/Edition2.h"
#include "shell/Program.h"
#include "shell/exercise/AnswerWindow.h"
#include "shell/exercise/DragDropWindow.h"
#include "shell/exercise/ExerciseNames.h"
#include "shell/forms/Form.h"
#include "shell/windows/WindowNames.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zorbatel::testing {

// One program of either edition, its twelve windows built as the program
// builds them, over recording services (boxes answered from a script,
// sounds recorded) and scripted draws (every draw of a colour, slot, row or
// sound takes the next queued value). Windows are opened the way the menu
// opens them and driven the way a child drives them; what a test reads is
// what the child sees: captions, faces, items, the picked-up symbol.
class ProgramFixture {
public:
    // Edition 2 keeps its language choices where `settings` says and finds
    // local translations in `localTranslationFolders`.
    explicit ProgramFixture(int edition = 2, language::LanguageSettingStore settings = language::LanguageSettingStore(),
                            QStringList localTranslationFolders = language::LocalTranslationFolders)
        : editionNumber_(edition),
          edition_(makeEdition(edition, std::move(settings), std::move(localTranslationFolders))),
          program(*edition_, services, random)
    {
        services.title = edition_->programName();
    }
    // Over other services (the desktop's, with real sounds): nothing is
    // recorded then.
    ProgramFixture(int edition, Services &desktop)
        : editionNumber_(edition),
          edition_(makeEdition(edition, language::LanguageSettingStore(), language::LocalTranslationFolders)),
          program(*edition_, desktop, random)
    {}

    ScriptedValues values;
    RecordingServices services;
    RandomSource random{[this] { return values.next(); }};

private:
    int editionNumber_;
    std::unique_ptr<Edition> edition_;

public:
    Program program;

    ~ProgramFixture()
    {
        for (Form *window : program.loadedForms())
            window->close();
        settle();
    }
    ProgramFixture(const ProgramFixture &) = delete;
    ProgramFixture &operator=(const ProgramFixture &) = delete;

    int edition() const { return editionNumber_; }
    // The number of answers, and of drag symbols: four in edition 2, two in edition 1.
    int regionCount() const { return static_cast<int>(edition_->answerDesign().buttons.size()); }
    Edition &editionObject() const { return *edition_; }

    // A window of the program built from a design of the test's own, shown;
    // `FormType` is Form or a test window deriving from it.
    template <typename FormType = Form, typename... Extra> FormType &loadedWindow(FormDesign design, Extra &&...extra)
    {
        auto form = std::make_unique<FormType>(program, std::move(design), std::forward<Extra>(extra)...);
        FormType &window = *form;
        testWindows_.push_back(std::move(form));
        window.show();
        return window;
    }

    Form &startWindow() const { return program.startWindow(); }
    Form &menu() const { return program.menuWindow(); }
    Form &window(int exercise) const { return program.exerciseWindow(exercise); }

    // Opens an exercise with the given values for its first question, in
    // the background colour `colour` draws.
    Form &open(int exercise, const std::vector<float> &question = {}, float colour = ScriptedValues::AnyColour)
    {
        queueOpening(question, colour);
        Form &form = window(exercise);
        form.show();
        return form;
    }

    // Opens an exercise, whatever values come.
    Form &showWindow(int exercise)
    {
        Form &form = window(exercise);
        form.show();
        return form;
    }

    // Values spread evenly over [0, 1) in an order without pattern, so a run
    // of questions meets every slot and every row region.
    void spreadValues()
    {
        values.fallback = [n = 0]() mutable { return static_cast<float>(std::fmod(++n * 0.6180339887, 1.0)); };
    }
    // A value whose draw from 1 to n gives k.
    static float valueFor(int k, int n) { return ScriptedValues::valueFor(k, n); }

    // The values of the next question: its colour, then the slot or rows.
    void nextQuestion(const std::vector<float> &question, float colour = ScriptedValues::AnyColour)
    {
        values.queue({colour});
        values.queue(question);
    }
    // The values an exercise window draws as it opens: the colours on the
    // way (edition 2 colours the window as it loads, then again for the
    // question; edition 1 only for the question), then the first question.
    void queueOpening(const std::vector<float> &question, float colour = ScriptedValues::AnyColour)
    {
        if (edition_->coloursExerciseWindowOnLoad())
            values.queue({ScriptedValues::AnyColour});
        nextQuestion(question, colour);
    }
    // The values of a question that puts these items on the drawing of
    // `exercise`: the one slot of an answer window, or a slot for each row
    // of a table.
    std::vector<float> showing(int exercise, const QList<int> &items) const
    {
        const ExerciseRules &rules = edition_->exercise(exercise);
        if (rules.kind == ExerciseKind::AnswerButtons)
            return {ScriptedValues::valueFor(items.at(0), rules.slotCount())};
        QList<int> codes(5);
        for (int slot : items)
            codes[(slot - 1) % 5] = (slot - 1) / 5;
        return rows(codes);
    }

    QStringList loadedWindows() const
    {
        QStringList names;
        for (const Form *form : program.loadedForms())
            names << form->name();
        return names;
    }

    QString successSound(int which) const { return services.folder + QStringLiteral("/suoni/si%1.wav").arg(which); }
    QString failureSound() const { return services.folder + QStringLiteral("/suoni/no.wav"); }

    // --- A whole lesson, as a child plays it

    // The exercise window open now, or null.
    Form *openExercise() const
    {
        for (int n = 1; n <= 10; ++n)
            if (window(n).isLoaded())
                return &window(n);
        return nullptr;
    }
    // Opens exercise `number` from the menu, as its button does.
    Form &openFromMenu(int number)
    {
        click(menu(), names::menu::ExerciseButtons.at(static_cast<size_t>(number - 1)));
        return window(number);
    }
    // The same, with the given values for its first question.
    Form &openFromMenu(int number, const std::vector<float> &question)
    {
        queueOpening(question);
        return openFromMenu(number);
    }
    // Answers the open question right, as the child reads it from the
    // screen: the one item's button, or a drop on every row still open.
    // Returns the number of right answers given (none while no item shows).
    int answerRight(const Form &form) const
    {
        if (isAnswerWindow(form)) {
            const auto shown = shownRegions(form);
            if (shown.empty())
                return 0;
            click(answerButton(form, shown.front().second));
            return 1;
        }
        int given = 0;
        for (const auto &[row, region] : shownRegions(form)) {
            if (box(form, row).isEnabled()) {
                drop(box(form, row), symbol(form, region));
                ++given;
            }
        }
        return given;
    }
    // One wrong button, or one wrong drop on the first open row.
    void answerWrong(const Form &form) const
    {
        for (const auto &[row, region] : shownRegions(form)) {
            const int wrong = (region + 1) % regionCount();
            if (isAnswerWindow(form)) {
                click(answerButton(form, wrong));
                return;
            }
            if (box(form, row).isEnabled()) {
                drop(box(form, row), symbol(form, wrong));
                return;
            }
        }
    }
    static void goOn(const Form &form) { click(form, names::exercise::GoOn); }
    // The exercise window's "Esci", answered with the next scripted answer
    // (yes when none is queued).
    static void returnToMenu(const Form &form) { click(form, names::exercise::Leave); }
    // Lets the windows closed so far go, as the event loop does between events.
    static void settle()
    {
        // Twice: a window's first paint posts the setting of its icon.
        for (int pass = 0; pass < 2; ++pass) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Forgets the recorded sounds and questions, which would otherwise grow.
    void forgetRecords()
    {
        services.sounds.clear();
        services.messages.clear();
    }

    // Test rows "exercise n" for n from first to last.
    static void exerciseRows(int first, int last)
    {
        QTest::addColumn<int>("exercise");
        for (int n = first; n <= last; ++n)
            QTest::addRow("exercise %d", n) << n;
    }
    // Test rows "edition 1" and "edition 2".
    static void addEditionRows()
    {
        QTest::addColumn<int>("edition");
        QTest::newRow("edition 1") << 1;
        QTest::newRow("edition 2") << 2;
    }
    // Test rows "edition e, n opens n + 1" for both editions and n from
    // first to last.
    static void addProgressionRows(int first, int last)
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("exercise");
        for (int edition : {1, 2})
            for (int exercise = first; exercise <= last; ++exercise)
                QTest::addRow("edition %d, %d opens %d", edition, exercise, exercise + 1) << edition << exercise;
    }

    static Control &control(const Form &form, const QString &name, int index = -1)
    {
        Control *c = form.control(name, index);
        if (!c)
            qFatal("%s has no control %s(%d)", qPrintable(form.name()), qPrintable(name), index);
        return *c;
    }
    static QString caption(const Form &form, const QString &name, int index = -1)
    {
        return control(form, name, index).caption();
    }
    static bool visible(const Form &form, const QString &name, int index = -1)
    {
        return control(form, name, index).isVisible();
    }
    static bool enabled(const Form &form, const QString &name, int index = -1)
    {
        return control(form, name, index).isEnabled();
    }

    // A click as the user makes it: a real left click on a button (a
    // disabled one ignores it), a check box's box or a picture; a menu
    // command acts at once.
    static void click(const Form &form, const QString &name, int index = -1)
    {
        Control &c = control(form, name, index);
        if (c.action())
            c.action()->trigger();
        else if (c.kind() == ControlKind::CheckBox)
            QTest::mouseClick(c.widget(), Qt::LeftButton, {},
                              QPoint(c.widget()->height() / 2, c.widget()->height() / 2));
        else
            QTest::mouseClick(c.widget(), Qt::LeftButton);
    }
    // A real left click on any control that has a widget.
    static void click(Control &c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }
    // A key pressed where the window's focus is.
    static void key(const Form &form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget *target = form.window()->focusWidget() ? form.window()->focusWidget() : form.window();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    // "Esci" answered yes, then the window opened again from the menu.
    static void leaveAndComeBack(Form &form)
    {
        click(form, names::exercise::Leave);
        form.show();
    }
    // A drop as a drop box hands it on once it has taken it.
    static void drop(Control &box, Control &symbol) { emit box.dropped(symbol); }
    static void drop(const Form &form, const QString &target, int index, const QString &source, int sourceIndex = -1)
    {
        drop(control(form, target, index), control(form, source, sourceIndex));
    }
    // What a real drag does: it starts on the symbol, then drops on the box.
    static void drag(Control &box, Control &symbol)
    {
        emit symbol.dragStarted();
        drop(box, symbol);
    }

    // The slot boxes shown now, by number.
    static QList<int> visibleSlots(const Form &form)
    {
        QList<int> shown;
        for (const Control *c : form.controls())
            if (c->name() == names::exercise::Slots && c->isVisible())
                shown << c->index();
        std::sort(shown.begin(), shown.end());
        return shown;
    }

    // The counts as the labels show them.
    class Counts {
    public:
        Counts(int correct, int wrong) : correct_(correct), wrong_(wrong) {}
        int correct() const { return correct_; }
        int wrong() const { return wrong_; }

    private:
        int correct_, wrong_;
    };
    static Counts score(const Form &form)
    {
        return {caption(form, names::exercise::RightCount).trimmed().toInt(),
                caption(form, names::exercise::WrongCount).trimmed().toInt()};
    }
    // The captions of the counts, right then wrong, to the letter: "1" as a
    // window opens, " 1" after an answer.
    static QStringList countCaptions(const Form &form)
    {
        return {caption(form, names::exercise::RightCount), caption(form, names::exercise::WrongCount)};
    }
    // The background colour at `position` (1..18) of the palette.
    static QColor paletteColour(int position) { return Feedback::fromBgr(Feedback::BackgroundPalette[position - 1]); }
    // The screen the windows cover, in pixels.
    QRect screen() const { return {QPoint(0, 0), (services.screen / Control::TwipsPerPixel).toSize()}; }

    // The answer button, and the drag symbol, of a region code.
    Control &answerButton(const Form &form, int code) const
    {
        return control(form, edition_->answerDesign().buttons.at(static_cast<size_t>(code)));
    }
    Control &symbol(const Form &form, int code) const
    {
        const DragDesign::Symbol s = edition_->dragDesign().symbols.at(static_cast<size_t>(code));
        return control(form, s.name, s.index);
    }
    // The values that draw these region codes for rows 1..5 of a
    // drag-and-drop window.
    std::vector<float> rows(const QList<int> &codes) const
    {
        std::vector<float> values;
        for (int code : codes)
            values.push_back(ScriptedValues::code(code, regionCount()));
        return values;
    }
    // What a tap on puts a held symbol back: the drawing.
    Control &drawing(const Form &form) const { return control(form, edition_->dragDesign().drawing); }
    // The drop box of row 1..5.
    static Control &box(const Form &form, int row) { return control(form, names::exercise::DropBoxes, row); }
    // Every drop box empty and taking drops (so in a window without any).
    static bool boxesEmptyAndOpen(const Form &form)
    {
        for (const Control *c : form.controls())
            if (c->name() == names::exercise::DropBoxes && (!c->picture().isEmpty() || !c->isEnabled()))
                return false;
        return true;
    }
    // The region code of the item that each row 1..5 of a table shows on the
    // drawing; empty unless every row shows exactly one.
    static QList<int> rowCodes(const Form &form)
    {
        QList<int> codes(5, -1);
        for (int slot : visibleSlots(form)) {
            if (slot < 1 || codes[(slot - 1) % 5] != -1)
                return {};
            codes[(slot - 1) % 5] = (slot - 1) / 5;
        }
        return codes.contains(-1) ? QList<int>{} : codes;
    }
    // The picture that repeats the right answer beside the answer buttons,
    // empty while none does.
    QString echoedAnswer(const Form &form) const
    {
        const AnswerDesign design = edition_->answerDesign();
        if (design.echo == AnswerDesign::Echo::ButtonPictureInImage)
            return control(form, design.echoControl).picture();
        QStringList shown;
        for (const Control *c : form.controls())
            if (c->name() == design.echoControl && c->isVisible())
                shown << c->picture();
        return shown.join(u'+');
    }
    // The region code of the symbol shown picked up, or -1.
    int heldSymbol(const Form &form) const
    {
        for (int code = 0; code < regionCount(); ++code)
            if (symbol(form, code).isSelected())
                return code;
        return -1;
    }
    static bool smiling(const Form &form)
    {
        return visible(form, names::exercise::RightFace) && !visible(form, names::exercise::WrongFace);
    }
    static bool frowning(const Form &form)
    {
        return !visible(form, names::exercise::RightFace) && visible(form, names::exercise::WrongFace);
    }
    // The faces as a window shows them before the first answer: as its
    // design has them (edition 1 both, edition 2 the laughing one alone),
    // the laughing one on top.
    static bool facesAsDesigned(const Form &form)
    {
        for (const ControlDesign &face : form.design().controls)
            if ((face.name == names::exercise::RightFace || face.name == names::exercise::WrongFace)
                && visible(form, face.name) != face.visible)
                return false;
        const QWidget *laughing = control(form, names::exercise::RightFace).widget();
        return laughing->isVisible() && laughing->parentWidget()->childAt(laughing->geometry().center()) == laughing;
    }

    static bool isAnswerWindow(const Form &form) { return !form.control(names::exercise::DropBoxes, 1); }
    // The region of each item shown on the drawing, as (row, region code):
    // the one item of an answer window as row 0; the rows 1..5 of a table.
    std::vector<std::pair<int, int>> shownRegions(const Form &form) const
    {
        std::vector<std::pair<int, int>> shown;
        const int perRegion = isAnswerWindow(form) ? edition_->exercise(exerciseNumber(form)).slotsPerRegion : 5;
        for (int slot : visibleSlots(form))
            shown.emplace_back(isAnswerWindow(form) ? 0 : (slot - 1) % 5 + 1, (slot - 1) / perRegion);
        std::sort(shown.begin(), shown.end());
        return shown;
    }

private:
    int exerciseNumber(const Form &form) const
    {
        for (int n = 1; n <= 10; ++n)
            if (&window(n) == &form)
                return n;
        qFatal("%s is no exercise window", qPrintable(form.name()));
    }

    static std::unique_ptr<Edition> makeEdition(int edition, language::LanguageSettingStore settings,
                                                QStringList localTranslationFolders)
    {
        if (edition == 1)
            return std::make_unique<edition1::Edition1>();
        return std::make_unique<edition2::Edition2>(std::move(settings), std::move(localTranslationFolders));
    }

    std::vector<std::unique_ptr<Form>> testWindows_;
};

}  // namespace zorbatel::testing
