#include "DesktopServices.h"

#include "BoxInWindow.h"
#include "BoxWindow.h"
#include "CentredBox.h"
#include "WaveFileCheck.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace zorbatel {

namespace {

// On the sound thread. By its full path: the module beside the program,
// never one found on a library search path. Never unloaded, as the player's
// code lives in it.
std::unique_ptr<SoundPlayer> loadPlayer(const QString &module, std::function<void()> cannotPlay)
{
    QLibrary library(module);
    if (auto make = reinterpret_cast<MakeSoundPlayer>(library.resolve(makeSoundPlayerName)))
        return std::unique_ptr<SoundPlayer>(make(std::move(cannotPlay)));
    qWarning("No sounds: %s", qPrintable(library.errorString()));
    return nullptr;
}

}  // namespace

DesktopServices::DesktopServices(QString programTitle, std::function<void()> beep)
    : title_(std::move(programTitle)), beep_(beep ? std::move(beep) : std::function<void()>(&QApplication::beep)),
      layout_(LayoutFile::fromEnvironment())
{}

SoundThread &DesktopServices::sounds()
{
    if (!sounds_)
        sounds_ = std::make_unique<SoundThread>(
            [module = programFolder() + u'/' + QLatin1String(soundModuleName)](std::function<void()> cannotPlay) {
                return loadPlayer(module, std::move(cannotPlay));
            },
            beep_);
    return *sounds_;
}

MessageAnswer DesktopServices::messageBox(const Message &message)
{
    CentredBox box(message.owner);
    box.setWindowTitle(message.title);
    box.setTextFormat(Qt::PlainText);
    box.setText(message.text);
    box.setIcon(message.icon == MessageIcon::Question          ? QMessageBox::Question
                    : message.icon == MessageIcon::Information ? QMessageBox::Information
                                                               : QMessageBox::NoIcon);
    const MessageButtons buttons = message.buttons;
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    // Plain text: an ampersand is no shortcut mark. Named, like the
    // windows' controls, so tools can find the buttons.
    box.setObjectName(QStringLiteral("box"));
    auto label = [&box](QMessageBox::StandardButton which, QString text, const QString &name) {
        QAbstractButton *button = box.button(which);
        if (!button)
            return;
        button->setObjectName(name);
        if (!text.isEmpty())
            button->setText(text.replace(u'&', QStringLiteral("&&")));
    };
    label(QMessageBox::Yes, message.buttonTexts.yes, QStringLiteral("boxYes"));
    label(QMessageBox::No, message.buttonTexts.no, QStringLiteral("boxNo"));
    label(QMessageBox::Ok, message.buttonTexts.ok, QStringLiteral("boxOk"));
    fitBoxToDesktop(box);
    const QAbstractButton *pressed = askWithBox(box);
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return pressed && pressed == box.button(QMessageBox::Yes) ? MessageAnswer::Yes : MessageAnswer::No;
}

void DesktopServices::playSound(const QString &path)
{
    // A file the audio system would wait on for good counts as missing.
    if (!isWholeWaveFile(path)) {
        // The beep, too, cuts off the sound still playing.
        if (sounds_)
            sounds_->stop();
        beep_();
        return;
    }
    sounds().play(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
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
    for (QWidget *window : QApplication::topLevelWidgets())
        window->hide();
    if (sounds_ && !sounds_->end()) {
        // The audio system is stuck in a call that holds its own locks, and
        // its clean-up at exit would wait for them: the program ends without.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    QCoreApplication::exit(0);
}

}  // namespace zorbatel
