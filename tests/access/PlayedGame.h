/*
 * Wraps one fixture of either edition so a test can open exercise 6 with chosen row region codes
 * and act on it as a child would. The constructor picks the fixture by edition and keeps a pointer
 * to the opened form, and every accessor and action goes through that pointer; exactly one of the
 * two fixture pointers is set. Symbols are found by region code through the edition's symbol table
 * and boxes by row index on Image3. Drops go straight to the window's drop handler, while clicks
 * and keys go through QTest.
 */
#pragma once

#include "tests/edition1/Edition1Fixture.h"
#include "tests/exercises/Edition2Fixture.h"

#include "shell/exercise/DragDropWindow.h"

#include <QAction>
#include <QTest>

#include <memory>

namespace zorbatel::testing {

// One program of either edition, its exercise 6 opened with chosen row
// regions, and the ways a child reaches it: clicks, keys, drags, drops.
class PlayedGame {
public:
    PlayedGame(int edition, const QList<int> &rowCodes) : edition_(edition)
    {
        if (edition == 2) {
            two_ = std::make_unique<Edition2Fixture>();
            window_ = &two_->open(6, DragWindowRows(rowCodes));
        } else {
            one_ = std::make_unique<Edition1Fixture>();
            one_->queued.push_back(0.0f);  // the colour
            // Each row code c is queued as (c + 0.5) / 2, after the colour value and in row order,
            // so code 0 becomes 0.25 and code 1 becomes 0.75.
            for (int code : rowCodes)
                one_->queued.push_back((code + 0.5f) / 2);
            // The values are queued before open(6) so they are in place when the exercise opens.
            window_ = &one_->open(6);
        }
    }

    static std::vector<float> DragWindowRows(const QList<int> &codes)
    {
        std::vector<float> values;
        for (int code : codes)
            values.push_back(ScriptedValues::code(code));
        return values;
    }

    int edition() const { return edition_; }
    int symbolCount() const { return edition_ == 2 ? 4 : 2; }
    Program &program() { return two_ ? two_->program() : one_->program; }
    RecordingServices &services() { return two_ ? two_->services : one_->services; }
    // The cast assumes the form opened as exercise 6 is a DragDropWindow.
    DragDropWindow &window() const { return static_cast<DragDropWindow &>(*window_); }

    DragSymbols symbols() const { return edition_ == 2 ? DragSymbols::edition2() : DragSymbols::edition1(); }
    // Returns the first symbol in the edition's table whose region equals code; an unknown code
    // stops the test with qFatal instead of returning.
    Control &symbol(int code) const
    {
        for (const auto &s : symbols().symbols)
            if (s.region == code)
                return control(s.name, s.index);
        qFatal("no symbol %d", code);
    }
    Control &box(int row) const { return control(QStringLiteral("Image3"), row); }
    Control &drawing() const { return control(edition_ == 2 ? QStringLiteral("Image2") : QStringLiteral("Picture1")); }
    Control &control(const QString &name, int index = -1) const
    {
        Control *c = window_->control(name, index);
        if (!c)
            qFatal("no control %s(%d)", qPrintable(name), index);
        return *c;
    }
    QWidget *focusWidget() const { return window_->window()->focusWidget(); }

    void click(Control &c) { QTest::mouseClick(c.widget(), Qt::LeftButton); }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Keys go to the widget with focus, or to the top-level window when nothing has focus.
        QWidget *target = focusWidget() ? focusWidget() : window_->window();
        QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    }
    void drop(int row, int code) { window_->controlDropped(box(row), symbol(code)); }
    // What a real drag does: it starts on the symbol, then drops on the box.
    void drag(int row, int code)
    {
        window_->controlDragStarted(symbol(code));
        drop(row, code);
    }
    void command(const char *name) { control(QLatin1String(name)).action()->trigger(); }
    // "Esci" answered yes, then the window opened again from the menu.
    void leaveAndComeBack()
    {
        command("mnuEsci");
        window_->show();
    }

    // -1 stands for no held symbol, below the region codes of 0 and up that symbol() accepts.
    int held() const { return window().held().symbol().value_or(-1); }

private:
    int edition_;
    std::unique_ptr<Edition2Fixture> two_;
    std::unique_ptr<Edition1Fixture> one_;
    Form *window_ = nullptr;
};

}  // namespace zorbatel::testing
