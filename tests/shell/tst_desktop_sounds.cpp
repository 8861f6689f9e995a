#include "shell/services/DesktopServices.h"

#include <QtTest>

using namespace zorbatel;

// A sound that cannot be played gives the system beep, never an error.
class DesktopSoundsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void missingFileBeeps()
    {
        int beeps = 0;
        DesktopServices services(QStringLiteral("zorbatel2"), [&] { ++beeps; });
        services.playSound(QStringLiteral("/no/such/folder/suoni/si1.wav"));
        QCOMPARE(beeps, 1);
        services.playSound(QDir::tempPath());  // a folder is no sound either
        QCOMPARE(beeps, 2);
    }

    void unreadableSoundBeeps()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("no.wav"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("this is not a sound at all");
        file.close();
        int beeps = 0;
        DesktopServices services(QStringLiteral("zorbatel2"), [&] { ++beeps; });
        services.playSound(path);
        QTRY_COMPARE_WITH_TIMEOUT(beeps, 1, 10000);
    }
};

QTEST_MAIN(DesktopSoundsTest)
#include "tst_desktop_sounds.moc"
