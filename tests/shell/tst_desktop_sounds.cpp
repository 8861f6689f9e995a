#include "tests/support/DesktopServicesIn.h"

#include <QtTest>

using namespace zorbatel;
using zorbatel::testing::builtProgramFolder;
using ServicesIn = zorbatel::testing::DesktopServicesIn;

// A sound that cannot be played gives the system beep, never an error.
class DesktopSoundsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(QFileInfo::exists(builtProgramFolder() + QStringLiteral("/suoni/si1.wav"))); }

    void missingFileBeeps()
    {
        int beeps = 0;
        ServicesIn services(builtProgramFolder(), beeps);
        services.playSound(QStringLiteral("/no/such/folder/suoni/si1.wav"));
        QCOMPARE(beeps, 1);
        services.playSound(QDir::tempPath());  // a folder is no sound either
        QCOMPARE(beeps, 2);
    }

    // Played by the sound module, which finds out the file is no sound.
    void unreadableSoundBeeps()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("no.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a sound at all");
        file.close();
        int beeps = 0;
        ServicesIn services(builtProgramFolder(), beeps);
        services.playSound(path);
        QTRY_COMPARE_WITH_TIMEOUT(beeps, 1, 10000);
    }

    // An installation that lost its sound module still answers every sound.
    void missingSoundModuleBeeps()
    {
        const QTemporaryDir emptyFolder;
        int beeps = 0;
        ServicesIn services(emptyFolder.path(), beeps);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No sounds: ")));
        const QString sound = builtProgramFolder() + QStringLiteral("/suoni/si1.wav");
        services.playSound(sound);
        QTRY_COMPARE(beeps, 1);
        services.playSound(sound);
        QTRY_COMPARE(beeps, 2);
    }
};

QTEST_MAIN(DesktopSoundsTest)
#include "tst_desktop_sounds.moc"
