#include "DesktopServices.h"

#include "BoxInWindow.h"
#include "BoxWindow.h"
#include "CentredBox.h"
#include "WaveFileCheck.h"

#include "shell/files/OneLine.h"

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

// On the service's own thread: the maker that a module exports, found by the
// module's full path, beside the program, never on a library search path.
// Never unloaded, as the code of what it makes lives in it.
template <typename Make> Make moduleMaker(const QString &module, const char *maker, const char *service)
{
    QLibrary library(module);
    if (auto make = reinterpret_cast<Make>(library.resolve(maker)))
        return make;
    qWarning("No %s: %s", service, qPrintable(library.errorString()));
    return nullptr;
}

std::unique_ptr<SoundPlayer> loadPlayer(const QString &module, std::function<void()> cannotPlay)
{
    const auto make = moduleMaker<MakeSoundPlayer>(module, makeSoundPlayerName, "sounds");
    return std::unique_ptr<SoundPlayer>(make ? make(std::move(cannotPlay)) : nullptr);
}

std::unique_ptr<SpeechEngine> loadEngine(const QString &module)
{
    const auto make = moduleMaker<MakeSpeechEngine>(module, makeSpeechEngineName, "speech");
    return std::unique_ptr<SpeechEngine>(make ? make() : nullptr);
}

}  // namespace

DesktopServices::DesktopServices(QString programTitle, std::function<void()> beep)
    : title_(std::move(programTitle)), beep_(beep ? std::move(beep) : std::function<void()>(&QApplication::beep)),
      speaker_([this] {
          return std::make_unique<SpeechThread>(
              [module = programFolder() + u'/' + QLatin1String(speechModuleName)] { return loadEngine(module); });
      }),
      layout_(LayoutFile::fromEnvironment())
{}

SoundThread &DesktopServices::sounds()
{
    if (!sounds_) {
        lostDisplay_.emplace();
        sounds_ = std::make_unique<SoundThread>(
            [module = programFolder() + u'/' + QLatin1String(soundModuleName)](std::function<void()> cannotPlay) {
                return loadPlayer(module, std::move(cannotPlay));
            },
            beep_);
    }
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
    // A file the audio system would wait on for good counts as missing, and
    // so does one that would fill the memory; words wait for the sound's end.
    const WaveCheck check = checkWaveFile(path);
    speaker_.soundStarted(check.length);
    if (check.state != WaveFile::Whole) {
        if (check.state == WaveFile::TooLarge)
            tellTooLarge(path);
        // The beep, too, cuts off the sound still playing.
        if (sounds_)
            sounds_->stop();
        beep_();
        return;
    }
    sounds().play(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void DesktopServices::tellTooLarge(const QString &path)
{
    if (toldTooLarge_.contains(path))
        return;
    toldTooLarge_.insert(path);
    qWarning("%s: %s is larger than %lld bytes; the system beep stands in for it", qPrintable(title_),
             qPrintable(files::oneLine(path)), static_cast<long long>(MaxSoundFileBytes));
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
    // Both services are given the same moment to let go.
    const QDeadlineTimer deadline(ServiceThread::EndingWait);
    const bool soundsEnded = !sounds_ || sounds_->end(deadline);
    if (!speaker_.end(deadline) || !soundsEnded) {
        // The audio system or the speech service is stuck in a call that
        // holds its own locks, and its clean-up at exit would wait for them:
        // the program ends without. Only our own output is flushed: the
        // speech service's client keeps its socket as a stream, locked by
        // its reader while it waits, and flushing every stream would wait
        // for it for ever.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(0);
    }
    QCoreApplication::exit(0);
}

}  // namespace zorbatel
