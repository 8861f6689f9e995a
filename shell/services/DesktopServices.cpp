#include "DesktopServices.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

namespace zorbatel {

DesktopServices::DesktopServices(QString programTitle, std::function<void()> beep)
    : title_(std::move(programTitle)), beep_(beep ? std::move(beep) : std::function<void()>(&QApplication::beep))
{
}

QSoundEffect &DesktopServices::effect()
{
    if (!effect_) {
        effect_ = std::make_unique<QSoundEffect>();
        QObject::connect(effect_.get(), &QSoundEffect::statusChanged, effect_.get(), [this] {
            if (effect_->status() == QSoundEffect::Error)
                beep_();
        });
    }
    return *effect_;
}

MessageAnswer DesktopServices::messageBox(const QString &text, const QString &title, MessageButtons buttons,
                                          MessageIcon icon)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setIcon(icon == MessageIcon::Question      ? QMessageBox::Question
                : icon == MessageIcon::Information ? QMessageBox::Information
                                                   : QMessageBox::NoIcon);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void DesktopServices::playSound(const QString &path)
{
    // The latest sound cuts off the one still playing.
    if (effect_)
        effect_->stop();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable()) {
        beep_();
        return;
    }
    const QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
    if (effect().source() != url)
        effect().setSource(url);
    effect().play();
}

QString DesktopServices::programFolder() const { return QCoreApplication::applicationDirPath(); }

QSizeF DesktopServices::screenSizeTwips() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    return QSizeF(size.width() * 15.0, size.height() * 15.0);
}

void DesktopServices::endProgram()
{
    if (effect_)
        effect_->stop();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

}  // namespace zorbatel
