/*
 * Tests program-wide behaviour of the shell against RecordingServices, which records message
 * boxes, sounds and ends instead of carrying them out, and hands back queued answers. Each test
 * builds a Program from an edition, those services and a RandomSource, and shows small Form
 * subclasses with plain designs. It then triggers one action, such as the exit or return question,
 * the about box, sounds, background colours, Main, or passing between windows, and checks what was
 * recorded. The last tests drive the show-request socket and the single-instance lock directly,
 * with raw POSIX sockets and hand-written lock files, to check what a second start of the program
 * meets.
 */
#include "edition1/Edition1.h"
#include "edition2/Edition2.h"
#include "shell/Main.h"
#include "shell/Program.h"
#include "shell/forms/Form.h"
#include "shell/services/ShowRequest.h"
#include "shell/services/SingleInstance.h"
#include "shell/windows/WindowNames.h"
#include "tests/support/RecordingServices.h"

#include <QDialog>
#include <QtTest>

#include <map>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zorbatel;
using zorbatel::testing::RecordingServices;

namespace {
// Edition 2 with its program texts from a table, as a translation file
// would give them.
class TableEdition : public edition2::Edition2 {
public:
    // Texts by id; an id missing from the table gives an empty string, which the about box test
    // uses to leave lines out.
    std::map<QString, QString> strings;
    QString text(const QString &id) override
    {
        auto it = strings.find(id);
        return it == strings.end() ? QString() : it->second;
    }
};

// Edition 1 is used as is; any other number gives a TableEdition with an empty table.
std::unique_ptr<Edition> makeEdition(int edition)
{
    if (edition == 1)
        return std::make_unique<edition1::Edition1>();
    return std::make_unique<TableEdition>();
}

class CountingForm : public Form {
public:
    using Form::Form;
    int loads = 0;

protected:
    void Load() override { ++loads; }
};

// Notes the titles of the program's other windows while it loads.
class TitleProbeForm : public Form {
public:
    TitleProbeForm(Program &program, FormDesign design) : Form(program, std::move(design)), program_(program) {}
    QStringList otherTitles;

protected:
    // Runs while this form loads, so it records the titles of forms still loaded at that moment,
    // such as the window being left in passTo.
    void Load() override
    {
        for (Form *other : program_.loadedForms())
            if (other != this)
                otherTitles << other->window()->windowTitle();
    }

private:
    Program &program_;
};

FormDesign plainDesign(const QString &name)
{
    // Every form in these tests shares this 3000x2000 green design; only the name differs.
    return {.name = name, .width = 3000, .height = 2000, .background = Qt::green};
}
}  // namespace

class ProgramTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exitQuestion_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        QTest::newRow("edition 2 yes") << 2 << true << "Vuoi davvero uscire?"
                                       << "Zorbatel - intersezione";
        QTest::newRow("edition 2 no") << 2 << false << "Vuoi davvero uscire?"
                                      << "Zorbatel - intersezione";
        QTest::newRow("edition 1 yes") << 1 << true << "Vuoi uscire dal programma?"
                                       << "Zorbatel";
        QTest::newRow("edition 1 no") << 1 << false << "Vuoi uscire dal programma?"
                                      << "Zorbatel";
    }
    void exitQuestion()
    {
        QFETCH(int, edition);
        QFETCH(bool, yes);
        QFETCH(QString, text);
        QFETCH(QString, title);
        RecordingServices services;
        RandomSource random;
        std::unique_ptr<Edition> own = makeEdition(edition);
        // Only edition 2 takes the question from the table, under id 0001; edition 1 supplies its
        // own text.
        if (auto *table = dynamic_cast<TableEdition *>(own.get()))
            table->strings[QStringLiteral("0001")] = QStringLiteral("Vuoi davvero uscire?");
        Program program(*own, services, random);
        CountingForm menu(program, plainDesign(names::MenuWindow));
        menu.show();
        // RecordingServices hands this queued answer to the next message box.
        services.answers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
        program.ConfirmExit(menu);
        QCOMPARE(services.messages.size(), size_t(1));
        QCOMPARE(services.messages[0].owner, menu.window());
        QCOMPARE(services.messages[0].text, text);
        QCOMPARE(services.messages[0].title, title);
        QCOMPARE(services.messages[0].buttons, MessageButtons::YesNo);
        QCOMPARE(services.messages[0].icon, MessageIcon::Question);
        // Only a Yes ends the program, and it is recorded once.
        QCOMPARE(services.ended, yes ? 1 : 0);
    }

    // Desktops number windows of one title that are there at once; the window
    // left behind has given up the title before the next one comes.
    void theNextWindowIsTheOnlyOneWithTheTitle()
    {
        RecordingServices services;
        RandomSource random;
        edition2::Edition2 edition;
        Program program(edition, services, random);
        CountingForm start(program, plainDesign(names::StartWindow));
        TitleProbeForm menu(program, plainDesign(names::MenuWindow));
        start.show();
        QCOMPARE(start.window()->windowTitle(), services.title);
        program.passTo(menu, start);
        // While menu loads, start is still loaded but already carries its own window name as
        // title, so two windows never share the program's title at once.
        QCOMPARE(menu.otherTitles, QStringList{names::StartWindow});
        QCOMPARE(menu.window()->windowTitle(), services.title);
        QVERIFY(!start.isLoaded());
    }

    void returnToMenu_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void returnToMenu()
    {
        QFETCH(bool, yes);
        RecordingServices services;
        RandomSource random;
        edition1::Edition1 edition;
        Program program(edition, services, random);
        Form &menu = program.menuWindow();
        CountingForm exercise(program, plainDesign(names::exerciseWindow(1)));
        exercise.show();
        services.answers.push_back(yes ? MessageAnswer::Yes : MessageAnswer::No);
        // Kept beforehand because on Yes the exercise unloads; the message owner must be the
        // window as it was when the question was asked.
        QWidget *exerciseWindow = exercise.window();
        program.ConfirmReturnToMenu(exercise);
        QCOMPARE(services.messages.at(0).text, QStringLiteral("Vuoi tornare al men\u00f9?"));
        QCOMPARE(services.messages.at(0).owner, exerciseWindow);
        QCOMPARE(menu.isLoaded(), yes);
        QCOMPARE(exercise.isLoaded(), !yes);
        // Exactly one form stays loaded: the menu after Yes, the exercise after No.
        QCOMPARE(program.loadedForms().size(), size_t(1));
    }

    void aboutBox_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QString>("extra");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("9997 and 9999 only")
            << QStringList{"9997", "9999"}
            << QStringLiteral("\r\n-----------------------\r\ntext 9997\r\ntext 9999\r\n");
        QTest::newRow("all four")
            << QStringList{"9996", "9997", "9998", "9999"}
            << QStringLiteral("\r\n-----------------------\r\ntext 9996\r\ntext 9997\r\ntext 9998\r\ntext 9999\r\n");
    }
    void aboutBox()
    {
        QFETCH(QStringList, ids);
        QFETCH(QString, extra);
        RecordingServices services;
        RandomSource random;
        TableEdition edition;
        for (const QString &id : ids)
            edition.strings[id] = QStringLiteral("text ") + id;
        // Through operator[] this creates an empty entry for 9998 when the row does not list it,
        // so the id is present in every row.
        edition.strings[QStringLiteral("9998")] += QString();  // an empty string adds nothing
        Program program(edition, services, random);
        CountingForm exercise(program, plainDesign(names::exerciseWindow(1)));
        exercise.show();
        program.ShowAbout(exercise);
        const auto &box = services.messages.at(0);
        QCOMPARE(box.owner, exercise.window());
        QVERIFY(box.text.startsWith(QStringLiteral("Zorbatel")));
        // Line breaks belonging to the extra part are subtracted first; for "all four" the extra
        // part holds 6, so the box text must hold 9 in total.
        QCOMPARE(box.text.count(QStringLiteral("\r\n")) - extra.count(QStringLiteral("\r\n")), 3);  // four credit lines
        // The credits end without a line break, so the extra part brings its own leading \r\n
        // before the dashed line.
        QVERIFY(!box.text.mid(0, box.text.size() - extra.size()).endsWith(QStringLiteral("\r\n")));
        QVERIFY(box.text.endsWith(extra));
        QCOMPARE(box.buttons, MessageButtons::Ok);
        QCOMPARE(box.icon, MessageIcon::Information);
        QCOMPARE(box.title, QStringLiteral("Zorbatel - intersezione"));
    }

    void soundsFollowTheSwitch_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("soundsEnabled");
        QTest::addColumn<int>("played");
        // soundsEnabled becomes on or off through soundsEnabled != 0, so -1 means on; played
        // counts the sound paths recorded.
        QTest::newRow("edition 2 on") << 2 << -1 << 2;
        QTest::newRow("edition 2 off") << 2 << 0 << 0;
        QTest::newRow("edition 1 always") << 1 << 0 << 2;
    }
    void soundsFollowTheSwitch()
    {
        QFETCH(int, edition);
        QFETCH(int, soundsEnabled);
        QFETCH(int, played);
        RecordingServices services;
        RandomSource random([] { return 0.6f; });  // success draw 3
        std::unique_ptr<Edition> own = makeEdition(edition);
        Program program(*own, services, random);
        // Switched after the Program is built, so the switch is read when a sound plays; edition 1
        // plays both sounds even when it is off.
        own->setSoundsOn(soundsEnabled != 0);
        program.feedback().PlaySuccessSound();
        program.feedback().PlayFailureSound();
        QCOMPARE(services.sounds.size(), played);
        if (played) {
            // Paths join the services' folder with suoni/; the success file's number comes from
            // the fixed draw.
            QCOMPARE(services.sounds[0], services.folder + QStringLiteral("/suoni/si3.wav"));
            QCOMPARE(services.sounds[1], services.folder + QStringLiteral("/suoni/no.wav"));
        }
    }

    void backgroundColoursComeFromThePalette()
    {
        RecordingServices services;
        RandomSource random;
        edition2::Edition2 edition;
        Program program(edition, services, random);
        std::map<QRgb, int> counts;
        // 17 colours, with (255,192,255) counted twice, make 18 equal slots: 18000 draws give
        // about 1000 per colour and 2000 for the doubled one, within a fifth (200 or 400).
        const int draws = 18000;
        for (int i = 0; i < draws; ++i)
            ++counts[program.feedback().RandomBackColor().rgb()];
        QCOMPARE(counts.size(), size_t(17));
        for (const auto &[rgb, count] : counts) {
            const bool twice = rgb == QColor(255, 192, 255).rgb();
            const int expected = twice ? draws / 9 : draws / 18;
            QVERIFY2(std::abs(count - expected) < expected / 5, qPrintable(QColor(rgb).name()));
            QVERIFY(rgb != QColor(Qt::black).rgb());
        }
        // Converts a BGR number: the lowest byte becomes red, the next green and the third blue,
        // so 0x000040C0 gives (192, 64, 0).
        QCOMPARE(Feedback::fromBgr(0x000040C0), QColor(192, 64, 0));
    }

    void mainStartsOrEndsSilently_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("anotherCopy");
        QTest::addColumn<bool>("starts");
        QTest::newRow("edition 2 alone") << 2 << false << true;
        QTest::newRow("edition 2 second copy") << 2 << true << false;
        QTest::newRow("edition 1 has no such test") << 1 << true << true;
    }
    void mainStartsOrEndsSilently()
    {
        QFETCH(int, edition);
        QFETCH(bool, anotherCopy);
        QFETCH(bool, starts);
        RecordingServices services;
        RandomSource random;
        std::unique_ptr<Edition> own = makeEdition(edition);
        Program program(*own, services, random);
        // Sounds are switched off first, so the check below shows Main turning them back on.
        own->setSoundsOn(false);
        // A refused second start returns false, loads no start window and shows no message box.
        QCOMPARE(Main(program, anotherCopy), starts);
        QCOMPARE(program.startWindow().isLoaded(), starts);
        QVERIFY(services.messages.empty());
        // Every start begins with the sounds on.
        if (starts)
            QVERIFY(own->soundsOn());
    }

    // A second start asks for the window loaded last, wherever it is.
    void secondStartShowsTheCurrentWindow_data()
    {
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<bool>("question");
        QTest::newRow("behind another window") << false << false;
        QTest::newRow("minimized") << true << false;
        QTest::newRow("minimized, a question waiting") << true << true;
    }
    void secondStartShowsTheCurrentWindow()
    {
        QFETCH(bool, minimized);
        QFETCH(bool, question);
        RecordingServices services;
        RandomSource random;
        edition2::Edition2 edition;
        Program program(edition, services, random);
        CountingForm start(program, plainDesign(names::StartWindow));
        CountingForm menu(program, plainDesign(names::MenuWindow));
        start.show();
        menu.show();  // loaded last: the current window
        // A dialog owned by the menu window, shown modal only in the question row; in that row it
        // is the window that must end up active.
        QDialog box(menu.window());
        if (question) {
            box.setModal(true);
            box.show();
        }
        QWidget other;
        other.show();
        other.activateWindow();
        // Another window takes the focus first, so the call must bring the program's window
        // forward.
        QTRY_COMPARE(QApplication::activeWindow(), &other);
        if (minimized)
            menu.window()->showMinimized();

        // The menu is current because it was shown last; start stays behind it.
        showCurrentWindow(program, {});
        // With a modal question open, the question is activated rather than the menu behind it.
        QTRY_COMPARE(QApplication::activeWindow(), question ? &box : menu.window());
        QVERIFY(!menu.window()->isMinimized());
    }

    // What reaches the running copy's socket: only the whole request shows
    // it; a socket file left by a copy that ended is replaced.
    void showRequestReachesTheRunningCopy_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("shown");
        QTest::newRow("the request") << QByteArray("show\n") << 1;
        QTest::newRow("in two pieces") << QByteArray("sh|ow\n") << 1;
        QTest::newRow("something else") << QByteArray("hello") << 0;
        QTest::newRow("cut short") << QByteArray("sho") << 0;
        QTest::newRow("nothing") << QByteArray() << 0;
    }
    void showRequestReachesTheRunningCopy()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, shown);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("show"));
        // A plain file at the socket path stands for one left by a copy that ended; the listener
        // must take its place.
        QFile left(path);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();
        int shows = 0;
        ShowRequestListener listener(path, [&shows](const QByteArray &) { ++shows; });
        QVERIFY2(listener.isListening(), qPrintable(listener.errorString()));

        // A raw socket lets the test choose how the bytes are split and when the connection
        // closes.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // qstrncpy copies at most the size of sun_path, terminating zero included.
        qstrncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path);
        QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
        // Each '|' marks a separate send followed by a pause, so "sh|ow\n" arrives in two sends
        // that must be put together.
        for (const QByteArray &piece : sent.split('|')) {
            QCOMPARE(::send(fd, piece.constData(), static_cast<std::size_t>(piece.size()), 0), piece.size());
            QTest::qWait(20);
        }
        ::close(fd);
        // Gives the listener time to handle the data and the close before counting.
        QTest::qWait(50);
        QCOMPARE(shows, shown);
        // The listener still answers the next start.
        QVERIFY(sendShowRequest(path));
        QTRY_COMPARE(shows, shown + 1);
    }

    void showRequestWithNobodyListeningFails()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("show"));
        // No socket file exists yet, so sending fails.
        QVERIFY(!sendShowRequest(path));
        {
            ShowRequestListener ended(path, [](const QByteArray &) {});
            QVERIFY(ended.isListening());
        }
        // Destroying the listener removes its socket file.
        QVERIFY(!QFile::exists(path));
        // A path longer than sun_path can hold also makes sending fail.
        QVERIFY(!sendShowRequest(folder.filePath(QString(200, u'x'))));
    }

    void secondInstanceIsDetectedAndStaleLockRecovered()
    {
        QTemporaryDir folder;
        const QString display = QStringLiteral("x11:0");
        QString path;
        {
            SingleInstance first(QStringLiteral("zorbatel2"), display, folder.path());
            QVERIFY(!first.anotherCopyRuns());
            // Kept so the lock can be rewritten by hand after both instances are gone.
            path = first.lockPath();
            // A second copy sees the lock while the first holds it.
            SingleInstance second(QStringLiteral("zorbatel2"), display, folder.path());
            QVERIFY(second.anotherCopyRuns());
        }
        // A lock left behind by a copy that crashed (its process is gone).
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The lock is written as three lines: a process id, the program name and this machine's
        // host name; the test takes that id to name no running process.
        stale.write("999999\nzorbatel2\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();
        SingleInstance again(QStringLiteral("zorbatel2"), display, folder.path());
        // A lock whose process is gone on this host does not count as another copy running.
        QVERIFY(!again.anotherCopyRuns());
    }
};

QTEST_MAIN(ProgramTest)
#include "tst_program.moc"
