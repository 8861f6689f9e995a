// A program folder whose success sounds are damaged (half copied, cut off,
// lying about their length), played through the desktop's own sound module:
// every answer is still scored and painted at once, the window serves its
// next event, and a damaged sound gives the system beep.
#include "DamagedWaves.h"

#include "tests/support/DesktopServicesIn.h"
#include "tests/support/FreezeWatch.h"
#include "tests/support/NextEvent.h"
#include "tests/support/ProgramFixture.h"

#include <QtTest>

using namespace zorbatel;
using namespace std::chrono_literals;
using zorbatel::testing::builtProgramFolder;
using zorbatel::testing::FreezeWatch;
using zorbatel::testing::ProgramFixture;
using zorbatel::testing::serveNextEvent;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class DamagedSoundsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersGoOnOverDamagedSounds_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<QByteArray>("damaged");
        const QByteArray whole = contents(builtProgramFolder() + QStringLiteral("/suoni/si1.wav"));
        QVERIFY(!whole.isEmpty());
        for (const auto &[name, damaged] : testing::damagedWaves(whole)) {
            QTest::addRow("zorbatel2, %s", qPrintable(name)) << 2 << damaged;
            QTest::addRow("zorbatel, %s", qPrintable(name)) << 1 << damaged;
        }
    }

    // Right and wrong answers by turns, so a damaged success sound is always
    // followed by the whole failure sound and the other way round.
    void answersGoOnOverDamagedSounds()
    {
        QFETCH(int, edition);
        QFETCH(QByteArray, damaged);
        const QTemporaryDir folder;
        const QString built = builtProgramFolder();
        const QString module = QStringLiteral("/zorbatel_sound.so");
        QVERIFY(QFile::link(built + module, folder.path() + module));
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("suoni")));
        QVERIFY(QFile::copy(built + QStringLiteral("/suoni/no.wav"), folder.filePath(QStringLiteral("suoni/no.wav"))));
        for (int i = 1; i <= 4; ++i)
            QVERIFY(write(folder.filePath(QStringLiteral("suoni/si%1.wav").arg(i)), damaged));

        int beeps = 0;
        testing::DesktopServicesIn services(folder.path(), beeps);
        ProgramFixture driven(edition, services);
        Form &window = driven.showWindow(1);
        FreezeWatch watch(5s);
        for (int round = 1; round <= 3; ++round) {
            watch.step("a wrong answer", [&] {
                driven.answerWrong(window);
                window.window()->grab();
            });
            QCOMPARE(ProgramFixture::score(window).wrong(), round);
            watch.step("the event after a wrong answer", serveNextEvent);
            watch.step("a right answer", [&] {
                driven.answerRight(window);
                window.window()->grab();
            });
            QCOMPARE(ProgramFixture::score(window).correct(), round);
            watch.step("the event after a right answer", serveNextEvent);
            watch.step("avanti", [&] { ProgramFixture::goOn(window); });
        }
        QCOMPARE(beeps, 3);
    }
};

QTEST_MAIN(DamagedSoundsTest)
#include "tst_damaged_sounds.moc"
