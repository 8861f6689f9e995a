// The speech module: Qt TextToSpeech through speech-dispatcher, behind the
// SpeechEngine interface.
#include "VoiceForLanguage.h"

#include "shell/services/SpeechEngine.h"

#include <QHash>
#include <QSet>
#include <QTextToSpeech>

#include <optional>

#include <csignal>
#include <pthread.h>

namespace zorbatel {
namespace {

// Slower than the speech service's own pace: the listeners are four to
// seven years old.
constexpr double ChildRate = -0.3;

class TextToSpeechEngine : public SpeechEngine {
public:
    // Whatever voices the school gave speech-dispatcher are the ones offered.
    TextToSpeechEngine() : speech_(QStringLiteral("speechd"))
    {
        QObject::connect(&speech_, &QTextToSpeech::errorOccurred, &speech_,
                         [this](QTextToSpeech::ErrorReason, const QString &error) { tellOnce(error); });
        if (usable())
            speech_.setRate(ChildRate);
    }
    // Its going tells of errors of its own, which nobody hears any more.
    ~TextToSpeechEngine() override { speech_.disconnect(); }

    void say(const QString &sentence, const QString &locale) override
    {
        if (usable() && choose(locale))
            speech_.say(sentence);
    }

    void stop() override
    {
        if (usable())
            speech_.stop();
    }

private:
    bool usable()
    {
        if (speech_.state() != QTextToSpeech::Error)
            return true;
        tellOnce(speech_.errorString());
        return false;
    }

    // A voice for the language of `locale`; of several, one for its country.
    bool choose(const QString &locale)
    {
        if (locale == chosen_)
            return voiced_;
        chosen_ = locale;
        QList<OfferedVoice> offered;
        QHash<QString, QVoice> voices;
        const QLocale::Language language = QLocale(locale).language();
        for (const QLocale &listed : speech_.availableLocales()) {
            if (listed.language() != language)
                continue;
            speech_.setLocale(listed);
            for (const QVoice &voice : speech_.availableVoices()) {
                offered << OfferedVoice{listed, voice.name()};
                voices.insert(voice.name(), voice);
            }
        }
        const std::optional<OfferedVoice> voice = voiceForLanguage(locale, QLocale::system(), offered);
        voiced_ = voice.has_value();
        if (voiced_) {
            speech_.setLocale(voice->locale);
            speech_.setVoice(voices.value(voice->name));
        } else {
            tellOnce(QStringLiteral("no voice for \"%1\"").arg(locale));
        }
        return voiced_;
    }

    void tellOnce(const QString &problem)
    {
        if (!told_.contains(problem)) {
            told_.insert(problem);
            qWarning("No speech: %s", qPrintable(problem));
        }
    }

    QTextToSpeech speech_;
    std::optional<QString> chosen_;
    bool voiced_ = false;
    QSet<QString> told_;
};

// speech-dispatcher's client library writes to its socket unguarded: when
// the service goes away (restarted, killed) the write would raise SIGPIPE and
// end the program. On this thread, which makes the engine and whose mask the
// library's own threads inherit, such a write fails instead.
void blockBrokenPipes()
{
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);
}

}  // namespace
}  // namespace zorbatel

extern "C" Q_DECL_EXPORT zorbatel::SpeechEngine *zorbatel_make_speech_engine()
{
    zorbatel::blockBrokenPipes();
    return new zorbatel::TextToSpeechEngine();
}

static_assert(std::is_same_v<decltype(&zorbatel_make_speech_engine), zorbatel::MakeSpeechEngine>);
