#include "DesktopServices.h"

#include "BoxWindow.h"

#include <QAbstractButton>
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

SoundPlayer *DesktopServices::player()
{
    if (!soundModuleTried_) {
        soundModuleTried_ = true;
        // By its full path: the module beside the program, never one found
        // on a library search path.
        soundModule_.setFileName(programFolder() + u'/' + QLatin1String(soundModuleName));
        if (auto make = reinterpret_cast<MakeSoundPlayer>(soundModule_.resolve(makeSoundPlayerName)))
            player_.reset(make(beep_));
        else
            qWarning("No sounds: %s", qPrintable(soundModule_.errorString()));
    }
    return player_.get();
}

MessageAnswer DesktopServices::messageBox(const Message &message)
{
    QMessageBox box(message.owner);
    box.setWindowTitle(message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setIcon(message.icon == MessageIcon::Question      ? QMessageBox::Question
                : message.icon == MessageIcon::Information ? QMessageBox::Information
                                                           : QMessageBox::NoIcon);
    const MessageButtons buttons = message.buttons;
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Plain text: an ampersand is no shortcut mark.
    auto label = [&box](QMessageBox::StandardButton which, QString text) {
        if (QAbstractButton *button = box.button(which); button && !text.isEmpty())
            button->setText(text.replace(u'&', QStringLiteral("&&")));
    };
    label(QMessageBox::Yes, message.buttonTexts.yes);
    label(QMessageBox::No, message.buttonTexts.no);
    label(QMessageBox::Ok, message.buttonTexts.ok);
    fitBoxToDesktop(box);
    const int answer = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void DesktopServices::playSound(const QString &path)
{
    // The latest sound cuts off the one still playing.
    if (player_)
        player_->stop();
    const QFileInfo file(path);
    SoundPlayer *sounds = file.isFile() && file.isReadable() ? player() : nullptr;
    if (!sounds) {
        beep_();
        return;
    }
    sounds->play(QUrl::fromLocalFile(file.absoluteFilePath()));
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
    if (player_)
        player_->stop();
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    QCoreApplication::exit(0);
}

}  // namespace zorbatel
