/*
 * Launches the built programs zorbatel2 and zorbatel as child processes under chosen display
 * settings and checks how they end or start. Every launch goes through start(), which strips the
 * display variables, points HOME and XDG_RUNTIME_DIR into one temporary folder and lifts the
 * core-file limit. initTestCase prepares that runtime folder and, when weston is installed, runs a
 * headless compositor whose socket lives there; cleanupTestCase kills it. The data rows pair each
 * program with a missing X display, an unserved X display, an unserved Wayland display, offscreen,
 * and the compositor.
 */
#include <QtTest>

#include <sys/resource.h>

// Runs the real programs where no display can be opened: one clear line on
// standard error and status 1, never Qt's abort and its core file. Where a
// display does open (offscreen, a Wayland compositor) they start as always.
class NoDisplayTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir work_;
    // Programs are started as programDir_/<name>, so this variable must name the folder holding
    // both programs.
    QString programDir_ = qEnvironmentVariable("ZORBATEL_TEST_PROGRAM_DIR");
    QProcess compositor_;
    // The process id keeps the socket name apart from other runs of this test on the same machine.
    QString compositorSocket_ = QStringLiteral("zorbatel-test-%1").arg(QCoreApplication::applicationPid());

    QString runtimeFolder() const { return work_.filePath(QStringLiteral("runtime")); }

    // A display number that no X server of this machine serves.
    static QString freeDisplay()
    {
        // Starts at :90 and takes the first number with neither a lock file nor a socket under
        // /tmp, the places a local X server leaves them.
        for (int n = 90;; ++n)
            if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))
                && !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
                return QStringLiteral(":%1").arg(n);
    }

    // `settings`: variables to set, an empty value removes the variable.
    void start(QProcess &process, const QString &program, const QMap<QString, QString> &settings, const QString &folder)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Clears every way of finding a display, so a program sees only what the row sets.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
            env.remove(QLatin1String(name));
        // The same runtime folder holds the compositor's socket, so a Wayland display name given
        // to the child is looked up there.
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        env.insert(QStringLiteral("HOME"), work_.path());
        // Empty values are not inserted; since the display variables were removed above, an empty
        // DISPLAY or WAYLAND_DISPLAY leaves that variable unset.
        for (auto it = settings.begin(); it != settings.end(); ++it)
            if (!it.value().isEmpty())
                env.insert(it.key(), it.value());
        process.setProcessEnvironment(env);
        process.setWorkingDirectory(folder);
        // As `ulimit -c unlimited`: an abort would leave its core file here.
        process.setChildProcessModifier([] {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            setrlimit(RLIMIT_CORE, &unlimited);
        });
        process.start(programDir_ + u'/' + program, {});
        QVERIFY(process.waitForStarted());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(runtimeFolder()));
        // Owner-only access, as XDG_RUNTIME_DIR is expected to have; Qt warns about a runtime
        // folder others can open.
        QFile::setPermissions(runtimeFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        // Without weston the compositor never runs, and the Wayland rows of
        // startsWhereADisplayOpens are skipped.
        if (weston.isEmpty())
            return;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        compositor_.setProcessEnvironment(env);
        compositor_.start(weston,
                          {QStringLiteral("--backend=headless-backend.so"),
                           QStringLiteral("--socket=") + compositorSocket_, QStringLiteral("--idle-time=0")});
        // Waits up to 10 seconds for the socket file to appear, taken as the sign that the
        // compositor accepts clients.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(runtimeFolder() + u'/' + compositorSocket_).exists(), 10000);
    }

    void cleanupTestCase()
    {
        compositor_.kill();
        compositor_.waitForFinished();
    }

    void endsWithOneLine_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("line");
        const QString free = freeDisplay();
        // Three rows per program; the expected line is the program name, the shared text and the
        // reason, e.g. "zorbatel: no graphical display found (DISPLAY is not set)".
        for (const QString program : {"zorbatel2", "zorbatel"}) {
            const QString head = program + QStringLiteral(": no graphical display found");
            QTest::addRow("%s, DISPLAY not set", qPrintable(program))
                << program << QString() << QString() << QString() << head + " (DISPLAY is not set)";
            QTest::addRow("%s, DISPLAY of no server", qPrintable(program))
                << program << QString() << free << QString() << head + " (cannot open DISPLAY " + free + ")";
            // Platform wayland with a socket name that nothing creates in the runtime folder.
            QTest::addRow("%s, Wayland display of no compositor", qPrintable(program))
                << program << "wayland" << QString() << "zorbatel-none"
                << head + " (cannot open WAYLAND_DISPLAY zorbatel-none)";
        }
    }
    void endsWithOneLine()
    {
        QFETCH(QString, program);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QString, wayland);
        QFETCH(QString, line);
        QTemporaryDir folder;
        QProcess process;
        start(process, program, {{"QT_QPA_PLATFORM", platform}, {"DISPLAY", display}, {"WAYLAND_DISPLAY", wayland}},
              folder.path());
        QVERIFY(process.waitForFinished(10000));
        // A normal exit with code 1, exactly one line on standard error and an empty working
        // folder together show that no abort happened: with the core limit lifted, an abort would
        // have left its core file in that folder.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), line + u'\n');
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    void startsWhereADisplayOpens_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("wayland");
        for (const QString program : {"zorbatel2", "zorbatel"}) {
            QTest::addRow("%s, offscreen", qPrintable(program)) << program << false;
            QTest::addRow("%s, Wayland compositor", qPrintable(program)) << program << true;
        }
    }
    void startsWhereADisplayOpens()
    {
        QFETCH(QString, program);
        QFETCH(bool, wayland);
        if (wayland && compositor_.state() != QProcess::Running)
            QSKIP("no Wayland compositor (weston) on this machine");
        QProcess process;
        if (wayland)
            start(process, program, {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", compositorSocket_}},
                  work_.path());
        else
            start(process, program, {{"QT_QPA_PLATFORM", "offscreen"}}, work_.path());
        // Still running after two seconds counts as started; if it ended instead, its standard
        // error becomes the failure message.
        QVERIFY2(!process.waitForFinished(2000), process.readAllStandardError().constData());
        process.kill();
        process.waitForFinished();
        // The kill is deliberate, so only the absence of the no-display message is checked, not
        // the exit status.
        QVERIFY(!process.readAllStandardError().contains("no graphical display"));
    }
};

QTEST_GUILESS_MAIN(NoDisplayTest)
#include "tst_no_display.moc"
