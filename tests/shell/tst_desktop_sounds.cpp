#include "tests/support/DesktopServicesIn.h"

#include "shell/services/WaveFileCheck.h"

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

    // A whole sound too large to read into memory is never handed to the
    // audio system: the beep stands in, and one line says why.
    void tooLargeSoundBeeps()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("si1.wav"));
        QFile built(builtProgramFolder() + QStringLiteral("/suoni/si1.wav"));
        QVERIFY(built.open(QIODevice::ReadOnly));
        QByteArray sound = built.readAll();
        QFile copy(path);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.write(sound);
        // Grown past the bound by a chunk the data is followed by: still a whole sound.
        QByteArray padding("pad ", 4);
        padding.resize(8);
        qToLittleEndian(quint32(MaxSoundFileBytes), padding.data() + 4);
        copy.write(padding);
        QVERIFY(copy.resize(copy.size() + MaxSoundFileBytes));
        copy.close();
        int beeps = 0;
        ServicesIn services(builtProgramFolder(), beeps);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("zorbatel2: %1 is larger than %2 bytes; the system beep stands "
                                                       "in for it")
                                            .arg(path)
                                            .arg(MaxSoundFileBytes)));
        services.playSound(path);
        QCOMPARE(beeps, 1);
        QTest::failOnWarning(QRegularExpression(QStringLiteral("is larger than")));
        services.playSound(path);
        QCOMPARE(beeps, 2);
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
