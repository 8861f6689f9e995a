#include <QtTest>

// Runs the real zorbatel2 twice: the second copy must end at once and
// silently, and leave the first one running. A copy killed without warning
// must not keep later starts out.
class SecondCopyTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir runtime_;
    QString program_ = qEnvironmentVariable("ZORBATEL_TEST_PROGRAM_DIR") + QStringLiteral("/zorbatel2");

    void start(QProcess &process)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        process.setProcessEnvironment(env);
        process.start(program_, {});
        QVERIFY(process.waitForStarted());
    }

    void waitForLock()
    {
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(runtime_.filePath(QStringLiteral("zorbatel2.lock"))), 10000);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(QFileInfo(program_).isExecutable());
        QFile::setPermissions(runtime_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void secondCopyEndsSilently()
    {
        QProcess first;
        start(first);
        waitForLock();

        QProcess second;
        start(second);
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAllStandardOutput().isEmpty());

        QCOMPARE(first.state(), QProcess::Running);
        first.kill();
        first.waitForFinished();
    }

    void lockOfAKilledCopyIsRecovered()
    {
        QProcess crashed;
        start(crashed);
        waitForLock();
        crashed.kill();  // no chance to remove its lock
        crashed.waitForFinished();
        QVERIFY(QFile::exists(runtime_.filePath(QStringLiteral("zorbatel2.lock"))));

        QProcess next;
        start(next);
        QVERIFY(!next.waitForFinished(1500));  // it runs instead of giving way
        next.kill();
        next.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(SecondCopyTest)
#include "tst_second_copy.moc"
