// A reference for the start-up benchmark: the minimal window with the three
// texts of zorbatel2's start window, in the same fonts and sizes, and nothing
// else. What it adds to the minimal window is what any Qt program pays for
// that much text: reading the font configuration, matching and loading the
// fonts, shaping and drawing the glyphs.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {
QFont comic(int pixelSize)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}
}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    QLabel title(QStringLiteral("Zorbatel 2"), &window);
    title.setFont(comic(64));
    title.setGeometry(130, 150, 800, 330);
    QLabel date(QStringLiteral("01 settembre 2003"), &window);
    date.setFont(comic(18));
    date.setGeometry(0, 620, 290, 90);
    QPushButton start(QStringLiteral("Avvio"), &window);
    start.setFont(comic(27));
    start.setGeometry(290, 590, 464, 146);
    window.show();
    return QApplication::exec();
}
