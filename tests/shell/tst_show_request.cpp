/*
 * Tests the local socket by which a later start asks the running copy to show itself. A caller
 * connects, writes "show" with an optional token and a line end, and the listener hands the token
 * to its callback. The tests cover which request lines are accepted, the sending side through
 * sendShowRequest, reading the time from a startup id, the socket's mode, and the listener under
 * stress: many silent callers, and no descriptors left. The listener runs in the test's own
 * thread, so every test waits on the event loop (qWait, QTRY) for it to act.
 */
#include "shell/services/ActivationToken.h"
#include "shell/services/ShowRequest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zorbatel;

namespace {

// A caller's end of the socket, or -1 when the listener takes no more now.
int connectTo(const QString &path)
{
    // Non-blocking, so a full listener backlog makes connect fail at once instead of waiting; the
    // descriptor is closed and -1 returned.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // qstrncpy cuts the path to fit sun_path and always ends it with a zero, so a path longer than
    // the field would reach a different name.
    qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
        return fd;
    ::close(fd);
    return -1;
}

// Connects, waiting on the event loop while the listener's queue is full.
int connectWhenTaken(const QString &path, int waitMs)
{
    QElapsedTimer waited;
    waited.start();
    int fd;
    // Retries every 20 ms until a connection is taken or waitMs has passed. The wait runs the
    // event loop so that the listener, in this same thread, can drop or take callers in the
    // meantime.
    while ((fd = connectTo(path)) < 0 && waited.elapsed() < waitMs)
        QTest::qWait(20);
    return fd;
}

// Only differences between two counts are used, so any fixed offset in the listing cancels out.
int openDescriptors() { return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).count()) - 2; }

// Processor time of this process, ms.
double processorMs()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // User plus system time, e.g. 1 s and 200000 µs user with 0 s and 50000 µs system gives 1000 +
    // 250 = 1250 ms.
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

}  // namespace

// A later start's request and its launcher's activation token, and the
// listener against callers that connect and say nothing.
class ShowRequestTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Accepted: "show" alone (empty token) or "show", one space and a token of 1 to 256
    // characters, ended by one line end. A 257-character token, an empty token, two words, a tab,
    // anything after the line end and a missing line end all leave the callback uncalled.
    void theTokenReachesTheRunningCopy_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QByteArray>("token");
        QTest::newRow("no token") << QByteArray("show\n") << true << QByteArray();
        QTest::newRow("a startup id") << QByteArray("show openbox-12-host-zorbatel2-0_TIME4567\n") << true
                                      << QByteArray("openbox-12-host-zorbatel2-0_TIME4567");
        QTest::newRow("the longest token") << "show " + QByteArray(256, 'a') + '\n' << true << QByteArray(256, 'a');
        QTest::newRow("a token too long") << "show " + QByteArray(257, 'a') + '\n' << false << QByteArray();
        QTest::newRow("an empty token") << QByteArray("show \n") << false << QByteArray();
        QTest::newRow("two words") << QByteArray("show a b\n") << false << QByteArray();
        QTest::newRow("a control character") << QByteArray("show a\tb\n") << false << QByteArray();
        QTest::newRow("more after the line") << QByteArray("show\nshow\n") << false << QByteArray();
        QTest::newRow("no line end") << "show " + QByteArray(300, 'a') << false << QByteArray();
    }
    void theTokenReachesTheRunningCopy()
    {
        QFETCH(QByteArray, sent);
        QFETCH(bool, shown);
        QFETCH(QByteArray, token);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("show"));
        std::vector<QByteArray> tokens;
        ShowRequestListener listener(path, [&tokens](const QByteArray &t) { tokens.push_back(t); });
        QVERIFY2(listener.isListening(), qPrintable(listener.errorString()));

        const int fd = connectTo(path);
        QVERIFY(fd >= 0);
        QCOMPARE(::send(fd, sent.constData(), static_cast<std::size_t>(sent.size()), 0), sent.size());
        // The first wait lets the listener read the request while the connection is still open;
        // the second lets it handle the closed connection, so rows without a line end are judged
        // too before the tokens are counted.
        QTest::qWait(100);
        ::close(fd);
        QTest::qWait(50);
        QCOMPARE(tokens.size(), shown ? 1u : 0u);
        if (shown)
            QCOMPARE(tokens.front(), token);
    }

    void aStartHandsOnItsToken()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("show"));
        std::vector<QByteArray> tokens;
        ShowRequestListener listener(path, [&tokens](const QByteArray &t) { tokens.push_back(t); });
        // The bad token does not make the request fail: the sending side leaves it out, so the
        // listener gets a plain "show" and an empty token.
        QVERIFY(sendShowRequest(path, "kwin-42_TIME99"));
        // A token no launcher gives is left out; the request still goes.
        QVERIFY(sendShowRequest(path, "two words"));
        QTRY_COMPARE(tokens.size(), 2u);
        QCOMPARE(tokens[0], QByteArray("kwin-42_TIME99"));
        QCOMPARE(tokens[1], QByteArray());
    }

    // The time is the number after "_TIME" and must fit in 32 bits: 4294967296 is 2^32, one too
    // large, so it gives none.
    void theStartupTimeIsReadFromTheId_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<qint64>("time");  // -1: none
        QTest::newRow("launcher's id") << QByteArray("openbox-12-host-zorbatel2-0_TIME4567") << qint64(4567);
        QTest::newRow("the time alone") << QByteArray("_TIME1") << qint64(1);
        QTest::newRow("no time") << QByteArray("0f1e2d3c") << qint64(-1);
        QTest::newRow("not a number") << QByteArray("x_TIMEnow") << qint64(-1);
        QTest::newRow("too large") << QByteArray("x_TIME4294967296") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
    }
    void theStartupTimeIsReadFromTheId()
    {
        QFETCH(QByteArray, id);
        QFETCH(qint64, time);
        const auto read = startupTime(id);
        // An empty optional is mapped to -1 so it can be compared with the data column.
        QCOMPARE(read ? qint64(*read) : qint64(-1), time);
    }

    void theSocketIsTheUsersAloneWhateverTheUmask()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("show"));
        // With umask 0 the socket would get every permission bit by default, so mode 0600 shows
        // the listener sets it itself. The umask is put back right after construction so later
        // code is not affected.
        const mode_t before = ::umask(0);
        ShowRequestListener listener(path, [](const QByteArray &) {});
        ::umask(before);
        QVERIFY(listener.isListening());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISSOCK(status.st_mode));
        // Masking with 0777 drops the file-type bits, leaving only the permissions.
        QCOMPARE(status.st_mode & 0777, mode_t(0600));
    }

    // Callers that connect and say nothing: only a few are held, each for a
    // short time, and a later start gets through after them.
    void silentCallersAreFewAndDroppedSoon()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("show"));
        int shows = 0;
        ShowRequestListener listener(path, [&shows](const QByteArray &) { ++shows; });
        const int before = openDescriptors();
        std::vector<int> silent;
        // Forty callers, 5 ms apart, that never send; those the listener no longer takes give -1
        // and are not kept.
        for (int i = 0; i < 40; ++i) {
            if (const int fd = connectTo(path); fd >= 0)
                silent.push_back(fd);
            QTest::qWait(5);
        }
        QTest::qWait(100);
        // Ours (the callers' ends) and the listener's (those it holds).
        QVERIFY2(openDescriptors() - before - int(silent.size()) <= ShowRequestListener::MaxCallers,
                 qPrintable(QString::number(openDescriptors() - before - int(silent.size()))));

        // Silent callers are dropped after about CallerTimeMs, so four times that leaves room for
        // the queue to clear and a new caller to be taken.
        const int later = connectWhenTaken(path, 4 * ShowRequestListener::CallerTimeMs);
        QVERIFY(later >= 0);
        QCOMPARE(::send(later, "show\n", 5, 0), 5);
        QTRY_COMPARE_WITH_TIMEOUT(shows, 1, 4 * ShowRequestListener::CallerTimeMs);
        ::close(later);
        for (const int fd : silent)
            ::close(fd);
    }

    // With no descriptor left for a caller, the listener waits instead of
    // trying again at once, and takes callers again once there are some.
    void runningOutOfDescriptorsDoesNotSpin()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("show"));
        int shows = 0;
        ShowRequestListener listener(path, [&shows](const QByteArray &) { ++shows; });
        const int caller = connectTo(path);
        QVERIFY(caller >= 0);
        // Every descriptor of this process in use: the caller cannot be accepted.
        rlimit limit{};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const rlimit before = limit;
        std::vector<int> filling;
        // Eight descriptors above the current count leaves only a few to fill with dup, so the
        // loop ends quickly with EMFILE and the listener's accept has none left.
        limit.rlim_cur = static_cast<rlim_t>(openDescriptors() + 8);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        for (int fd; (fd = ::dup(caller)) >= 0;)
            filling.push_back(fd);
        // Checks the loop stopped at the descriptor limit and not on some other error.
        QCOMPARE(errno, EMFILE);

        const double start = processorMs();
        // The caller waits in the backlog for this whole second; a listener that retried accept at
        // once would burn most of it as processor time.
        QTest::qWait(1000);
        const double used = processorMs() - start;

        for (const int fd : filling)
            ::close(fd);
        // Descriptors and the limit are put back before the check below, which returns from the
        // test on failure and would otherwise leave them used up.
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &before), 0);
        QVERIFY2(used < 200, qPrintable(QStringLiteral("%1 ms of processor time in a second").arg(used)));
        // The waiting caller is taken once descriptors are free again.
        QCOMPARE(::send(caller, "show\n", 5, 0), 5);
        QTRY_COMPARE(shows, 1);
        ::close(caller);
    }
};

QTEST_MAIN(ShowRequestTest)
#include "tst_show_request.moc"
