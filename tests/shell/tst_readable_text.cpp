#include "shell/Feedback.h"
#include "tests/support/ProgramFixture.h"

#include <QImage>
#include <QtTest>

#include <cmath>

using namespace zorbatel;

namespace {

constexpr double ReadableContrast = 4.5;
// How far around a letter its background is read, pixels.
constexpr int Surround = 2;

double luminance(QRgb rgb)
{
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool differs(QRgb a, QRgb b)
{
    constexpr int Visible = 24;
    return std::abs(qRed(a) - qRed(b)) >= Visible || std::abs(qGreen(a) - qGreen(b)) >= Visible
        || std::abs(qBlue(a) - qBlue(b)) >= Visible;
}

// What the window shows over the control's place and just around it.
QImage shown(const Form &form, const QWidget &widget)
{
    QWidget *window = form.window();
    const QRect place(widget.mapTo(window, QPoint(0, 0)), widget.size());
    const QRect around = place.adjusted(-Surround, -Surround, Surround, Surround) & window->rect();
    return window->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
}

struct Measure {
    int letterPixels = 0;
    double lowest = 21;
};

// The letters are the pixels that change with the text colour; what stands
// around them is what the eye reads them against.
Measure measureText(const Form &form, QWidget &widget)
{
    const QImage designed = shown(form, widget);
    const QPalette palette = widget.palette();
    QPalette recoloured = palette;
    recoloured.setColor(QPalette::WindowText, Qt::white);
    widget.setPalette(recoloured);
    const QImage white = shown(form, widget);
    widget.setPalette(palette);

    const auto isLetter = [&](int x, int y) { return differs(designed.pixel(x, y), white.pixel(x, y)); };
    const QRgb text = palette.color(QPalette::WindowText).rgb();
    Measure measure;
    for (int y = 0; y < designed.height(); ++y)
        for (int x = 0; x < designed.width(); ++x) {
            if (!isLetter(x, y))
                continue;
            ++measure.letterPixels;
            for (int dy = -Surround; dy <= Surround; ++dy)
                for (int dx = -Surround; dx <= Surround; ++dx) {
                    const int ax = x + dx, ay = y + dy;
                    if (dx * dx + dy * dy > Surround * Surround || !designed.valid(ax, ay) || isLetter(ax, ay))
                        continue;
                    measure.lowest = std::min(measure.lowest, contrast(text, designed.pixel(ax, ay)));
                }
        }
    return measure;
}

// The program's own window ("start", "menu", "answers" or "drag and drop"),
// opened as the program opens it with background colour `colour` drawn
// (a question's colour for an exercise window).
Form &openIn(testing::ProgramFixture &f, const QString &window, int colour)
{
    const float drawn = testing::ScriptedValues::valueFor(colour + 1, int(Feedback::BackgroundPalette.size()));
    if (window == "start" || window == "menu") {
        f.values.queue({drawn});
        Form &form = window == "start" ? f.startWindow() : f.menu();
        form.show();
        return form;
    }
    if (f.editionObject().coloursExerciseWindowOnLoad())
        f.values.queue({testing::ScriptedValues::AnyColour});
    f.values.queue({drawn});
    return f.showWindow(window == "answers" ? 1 : 6);
}

}  // namespace

class ReadableTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textsReadableOnEveryBackground_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("edition");
        for (const char *window : {"start", "answers", "drag and drop"})
            QTest::addRow("edition 1 %s", window) << window << 1;
        for (const char *window : {"start", "menu", "answers", "drag and drop"})
            QTest::addRow("edition 2 %s", window) << window << 2;
    }

    // Every caption of a label or check box on the window colour, in the
    // program's own windows as they draw themselves on each background colour
    // the window can take: the letters and the pixels just behind them.
    void textsReadableOnEveryBackground()
    {
        QFETCH(QString, window);
        QFETCH(int, edition);
        testing::ProgramFixture f(edition);
        f.spreadValues();

        QStringList unreadable;
        int texts = 0;
        double lowest = 21;
        for (int colour = 0; colour < int(Feedback::BackgroundPalette.size()); ++colour) {
            Form &form = openIn(f, window, colour);
            QCOMPARE(form.backColor(), Feedback::fromBgr(Feedback::BackgroundPalette[size_t(colour)]));
            for (Control *control : form.controls()) {
                if (control->kind() != ControlKind::Label && control->kind() != ControlKind::CheckBox)
                    continue;
                if (!control->isVisible() || control->caption().trimmed().isEmpty())
                    continue;
                const Measure measure = measureText(form, *control->widget());
                QVERIFY2(measure.letterPixels > 20, qPrintable(control->key() + " shows no letters"));
                ++texts;
                lowest = std::min(lowest, measure.lowest);
                if (measure.lowest < ReadableContrast)
                    unreadable << QString("%1 on %2: %3:1")
                                      .arg(control->key(), form.backColor().name())
                                      .arg(measure.lowest, 0, 'f', 2);
            }
            form.close();
            testing::ProgramFixture::settle();
        }
        QVERIFY(texts > 0);
        qInfo("lowest contrast %.2f:1", lowest);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join("; ")));
    }
};

QTEST_MAIN(ReadableTextTest)
#include "tst_readable_text.moc"
