#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace zorbatel::testing {

// A speech-dispatcher of a test's own: its own folder for its socket, its
// configuration and its logs, espeak-ng as its only voice, and its sound
// written to a file through ALSA's file plugin, so that no audio device is
// needed. The espeak-ng module logs every text it is given to speak, which
// is how a test hears what was said.
class SpeechDispatcherRun {
public:
    // espeak-ng's voices with their hundred variants each, as installed, or
    // without them: a client lists every voice when it connects.
    enum class Voices { Installed, WithoutVariants };

    explicit SpeechDispatcherRun(Voices voices = Voices::WithoutVariants)
    {
        const QDir root(folder_.path());
        for (const char *sub : {"config/modules", "log", "run", "home"})
            root.mkpath(QLatin1String(sub));
        QFile::setPermissions(path("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        write("config/speechd.conf",
              "LogLevel 3\n"
              "AudioOutputMethod \"alsa\"\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
              "DefaultModule espeak-ng\n");
        write("config/modules/espeak-ng.conf", "Debug 1\n");
        write("home/.asoundrc",
              QStringLiteral("pcm.!default { type file slave.pcm \"null\" file \"%1\" format \"raw\" }\n")
                  .arg(path("sound.raw"))
                  .toUtf8());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), path("home"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path("run"));
        if (voices == Voices::WithoutVariants)
            environment.insert(QStringLiteral("ESPEAK_DATA_PATH"), espeakDataWithoutVariants());
        service_.setProcessEnvironment(environment);
        service_.setStandardOutputFile(QProcess::nullDevice());
        service_.setStandardErrorFile(path("log/stderr"));
        service_.start(QStringLiteral("speech-dispatcher"),
                       {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                        QStringLiteral("--config-dir"), path("config"), QStringLiteral("--log-dir"), path("log"),
                        QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                        QStringLiteral("--socket-path"), socket()});
        service_.waitForStarted();
        for (int wait = 0; wait < 200 && service_.state() != QProcess::NotRunning && !QFile::exists(socket()); ++wait)
            QThread::msleep(50);
    }
    ~SpeechDispatcherRun()
    {
        resume();
        service_.terminate();
        if (!service_.waitForFinished(5000))
            service_.kill();
        service_.waitForFinished(1000);
    }
    SpeechDispatcherRun(const SpeechDispatcherRun &) = delete;
    SpeechDispatcherRun &operator=(const SpeechDispatcherRun &) = delete;

    bool started() const { return service_.state() == QProcess::Running && QFile::exists(socket()); }
    // Where its clients find it: the value of SPEECHD_ADDRESS.
    QString address() const { return QStringLiteral("unix_socket:") + socket(); }
    // What the espeak-ng module was given to speak, and with which voice.
    QString spoken() const
    {
        QFile log(path("log/espeak-ng.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
    // Stopped, as a service stuck without an audio device: it keeps its
    // socket and takes connections, but never answers.
    void pause() { ::kill(pid_t(service_.processId()), SIGSTOP); }
    void resume() { ::kill(pid_t(service_.processId()), SIGCONT); }

private:
    // espeak-ng's data without its hundred voice variants, which make every
    // language a hundred voices: listing them all, as a client does when it
    // connects, takes seconds, and minutes under AddressSanitizer.
    QString espeakDataWithoutVariants() const
    {
        QProcess espeak;
        espeak.start(QStringLiteral("espeak-ng"), {QStringLiteral("--version")});
        espeak.waitForFinished();
        const QString version = QString::fromUtf8(espeak.readAllStandardOutput());
        const QDir data(version.section(QStringLiteral("Data at: "), 1).trimmed());
        const QDir copy(path("espeak/espeak-ng-data"));
        copy.mkpath(QStringLiteral("."));
        for (const QString &entry : data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (entry != QStringLiteral("voices"))
                QFile::link(data.filePath(entry), copy.filePath(entry));
        return path("espeak");
    }
    QString path(const char *name) const { return folder_.filePath(QLatin1String(name)); }
    QString socket() const { return path("run/speechd.sock"); }
    void write(const char *name, const QByteArray &text) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }

    QTemporaryDir folder_;
    QProcess service_;
};

// This process's speech clients find `address` and, where nothing answers
// there, start no speech service of their own.
inline void speakThrough(const QString &address, const QTemporaryDir &configFolder)
{
    QDir(configFolder.path()).mkpath(QStringLiteral("speech-dispatcher"));
    QFile config(configFolder.filePath(QStringLiteral("speech-dispatcher/speechd.conf")));
    if (!config.open(QIODevice::WriteOnly) || config.write("DisableAutoSpawn\n") < 0)
        qFatal("cannot write %s", qPrintable(config.fileName()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder.path()));
    qputenv("SPEECHD_ADDRESS", address.toUtf8());
}

}  // namespace zorbatel::testing
