#include <QtTest>

#include <unistd.h>

// Runs the real zorbatel2 more than once. A second copy for the same user
// ends at once and silently, leaving the first one running. A lock that no
// live copy holds never keeps a start out, whatever is left in it; where no
// lock can be made at all, the program starts anyway and says why.
class SecondCopyTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir work_;
    std::unique_ptr<QTemporaryDir> runtime_;  // new for each test
    QString program_ = qEnvironmentVariable("ZORBATEL_TEST_PROGRAM_DIR") + QStringLiteral("/zorbatel2");
    QString lockName_;  // the lock's file name, learnt from a first start

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_->path());
        env.insert(QStringLiteral("HOME"), work_.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), work_.filePath(QStringLiteral("config")));
        return env;
    }

    // `command` runs the program: its last argument is left for the path.
    void start(QProcess &process, const QProcessEnvironment &env, QStringList command = {})
    {
        process.setProcessEnvironment(env);
        command << program_;
        process.start(command.takeFirst(), command);
        QVERIFY(process.waitForStarted());
    }
    void start(QProcess &process) { start(process, environment()); }

    QStringList locks(const QString &folder) const
    {
        return QDir(folder).entryList({QStringLiteral("*.lock")}, QDir::Files);
    }
    void waitForLock(const QString &folder) { QTRY_VERIFY_WITH_TIMEOUT(!locks(folder).isEmpty(), 10000); }

    // Whether the program runs on instead of giving way.
    static bool keepsRunning(QProcess &process) { return !process.waitForFinished(1500); }
    static void stop(QProcess &process)
    {
        process.kill();
        process.waitForFinished();
    }

    static void expectGivesWay(QProcess &process)
    {
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().isEmpty());
    }

    static bool isRoot() { return ::geteuid() == 0; }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFileInfo(program_).isExecutable());
        init();
        QProcess first;
        start(first);
        waitForLock(runtime_->path());
        lockName_ = locks(runtime_->path()).constFirst();
        stop(first);
    }

    void init()
    {
        runtime_ = std::make_unique<QTemporaryDir>();
        QFile::setPermissions(runtime_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void secondCopyEndsSilently()
    {
        QProcess first;
        start(first);
        waitForLock(runtime_->path());

        QProcess second;
        start(second);
        expectGivesWay(second);

        QCOMPARE(first.state(), QProcess::Running);
        stop(first);
    }

    void lockOfAKilledCopyIsRecovered()
    {
        QProcess crashed;
        start(crashed);
        waitForLock(runtime_->path());
        stop(crashed);  // no chance to remove its lock
        QVERIFY(QFile::exists(runtime_->filePath(lockName_)));

        QProcess next;
        start(next);
        QVERIFY(keepsRunning(next));
        stop(next);
    }

    // What a crash, a copied home folder or a disk error may leave behind.
    void damagedLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageDays");
        QByteArray noise(512, Qt::Uninitialized);
        QRandomGenerator bytes(17);
        for (char &c : noise)
            c = char(bytes.bounded(256));
        const QByteArray thisHost = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("empty, three days old") << QByteArray() << 3;
        QTest::newRow("random bytes") << noise << 0;
        QTest::newRow("another host's name") << QByteArray("1\nzorbatel2\nanother-host\n") << 0;
        QTest::newRow("a live process of another program") << "1\ninit\n" + thisHost + "\n" << 0;
    }
    void damagedLockIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, ageDays);
        QFile lock(runtime_->filePath(lockName_));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(content);
        lock.setFileTime(QDateTime::currentDateTime().addDays(-ageDays), QFileDevice::FileModificationTime);
        lock.close();

        QProcess taker;
        start(taker);
        QVERIFY(keepsRunning(taker));
        // Taken over, the lock keeps the next start out again.
        QProcess second;
        start(second);
        expectGivesWay(second);
        stop(taker);
    }

    // The folder is mounted anew, in a mount namespace of the program's own
    // (unshare), by a script given the folder ($1) and the program ($2).
    void unusableLockFolder_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("noLock");
        const QString mount = QStringLiteral("mount -t tmpfs -o mode=700%1 tmpfs \"$1\" && ");
        const QString readOnly = QStringLiteral("mount -o remount,ro \"$1\" && ");
        QTest::newRow("read-only") << mount.arg("") + readOnly << true;
        QTest::newRow("read-only, with an empty lock")
            << mount.arg("") + ": > \"$1/" + lockName_ + "\" && " + readOnly << true;
        QTest::newRow("no space left") << mount.arg(",size=4k") + "{ head -c 1M /dev/zero > \"$1/filler\"; true; } && "
                                       << false;
        QTest::newRow("no file left") << mount.arg(",nr_inodes=8")
                + "{ i=0; while true > \"$1/f$i\"; do i=$((i + 1)); done 2>/dev/null; true; } && "
                                      << true;
    }
    void unusableLockFolder()
    {
        QFETCH(QString, script);
        QFETCH(bool, noLock);
        if (!isRoot() || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty())
            QSKIP("mounting a small file system needs root and unshare");
        QProcess process;
        start(process, environment(),
              {QStringLiteral("unshare"), QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
               script + QStringLiteral("exec \"$2\""), QStringLiteral("sh"), runtime_->path()});
        const bool runs = keepsRunning(process);
        stop(process);
        const QByteArray said = process.readAllStandardError();
        QVERIFY2(runs, said.constData());
        QCOMPARE(said.contains("starting anyway"), noLock);
        if (noLock)
            QVERIFY2(said.contains(lockName_.toUtf8()), said.constData());
    }

    // Copies of two users that share a folder for their locks (the temporary
    // folder, when neither has a runtime folder of their own).
    void anotherUsersCopyRunsSideBySide()
    {
        if (!isRoot() || QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
            QSKIP("running a copy as another user needs root and setpriv");
        QFile::setPermissions(
            work_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther);
        const QString shared = work_.filePath(QStringLiteral("shared"));
        QVERIFY(QDir().mkpath(shared));
        QVERIFY(QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("1777"), shared}) == 0);
        QProcessEnvironment env = environment();
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        env.remove(QStringLiteral("XDG_CONFIG_HOME"));
        env.insert(QStringLiteral("TMPDIR"), shared);
        env.insert(QStringLiteral("HOME"), shared);
        // Files where each user's own runtime folder would be made.
        for (const char *user : {"root", "nobody"}) {
            QFile squat(shared + QStringLiteral("/runtime-") + QLatin1String(user));
            QVERIFY(squat.open(QIODevice::WriteOnly));
        }
        const QStringList asNobody{QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                                   QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")};

        QProcess first;
        start(first, env);
        waitForLock(shared);
        QProcess other;
        start(other, env, asNobody);
        QVERIFY(keepsRunning(other));
        // The same user's second start still gives way.
        QProcess second;
        start(second, env);
        expectGivesWay(second);
        stop(other);
        stop(first);
    }
};

QTEST_GUILESS_MAIN(SecondCopyTest)
#include "tst_second_copy.moc"
