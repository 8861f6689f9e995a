// Time of one translation walk over the largest edition 2 window, with a
// translation file of 64,000 bytes that holds a text for every control, in
// each encoding the reader meets.
#include "edition2/exercises/Catalogue2.h"
#include "edition2/exercises/WindowDesigns2.h"
#include "edition2/language/LanguageModule.h"
#include "shell/Program.h"
#include "shell/files/ProfileFile.h"
#include "shell/forms/Form.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace zorbatel;

namespace {

// Each encoding case is made exactly this many bytes long: translationFile adds string lines until
// it reaches at least this size, then cuts back to it.
constexpr qsizetype FileSize = 64000;
// Timed walks per encoding; the median and the worst of these are reported.
constexpr int Walks = 500;

// Keeps the exercise design with the most controls, starting from an empty design. Only a strictly
// larger count replaces it, so on a tie the lower-numbered exercise wins.
FormDesign largestWindow()
{
    FormDesign largest;
    for (int number = 1; number <= edition2::ExerciseCount; ++number) {
        FormDesign design = edition2::exerciseWindowDesign(edition2::exercise(number));
        if (design.controls.size() > largest.controls.size())
            largest = std::move(design);
    }
    return largest;
}

// Caption and tool tip of every control of the ten exercise windows, the
// rest filled up with a section of strings.
QByteArray translationFile()
{
    QByteArray bytes;
    // Writes one section per window design, headed by the design's name, with a Caption and a
    // ToolTipText line per control. A control with an index of 0 or more is keyed as name(index),
    // so index 3 of a control named Row gives "Row(3)".
    auto section = [&bytes](const FormDesign &design) {
        bytes += "[" + design.name.toUtf8() + "]\r\n";
        for (const ControlDesign &control : design.controls) {
            const QByteArray key =
                (control.index >= 0 ? QStringLiteral("%1(%2)").arg(control.name).arg(control.index) : control.name)
                    .toUtf8();
            bytes += key + ".Caption=\"" + key + " in English\"\r\n";
            bytes += key + ".ToolTipText=\"What " + key + " is for\"\r\n";
        }
    };
    for (int number = 1; number <= edition2::ExerciseCount; ++number)
        section(edition2::exerciseWindowDesign(edition2::exercise(number)));
    // String ids are padded to four digits, so 7 becomes "0007". Lines are added until the file
    // has at least FileSize bytes.
    bytes += "[Strings]\r\n";
    for (int id = 1; bytes.size() < FileSize; ++id)
        bytes += QByteArray::number(id).rightJustified(4, '0') + "=\"A program string of some length\"\r\n";
    // Cutting to FileSize - 2 and adding CRLF makes the file exactly FileSize bytes and ends it
    // with a whole line break, even when the last string line is cut through its text.
    bytes.truncate(FileSize - 2);
    return bytes + "\r\n";
}

// The same file as editors save it: UTF-8, UTF-8 with one Windows-1252 byte
// in a comment (read line by line), and UTF-16 with a byte-order mark; each
// FileSize bytes long.
std::vector<std::pair<const char *, QByteArray>> encodings(const QByteArray &utf8)
{
    // The prepended comment line carries the byte 0xE9 followed by CR, which is not valid UTF-8.
    // Trimming back to FileSize - 2 keeps the total at FileSize once CRLF is added.
    QByteArray stray = "; caf\xE9\r\n" + utf8;
    stray.truncate(FileSize - 2);
    // (64000 - 2) / 2 - 2 = 31997 leading bytes are taken. If they are ASCII, that is 31997
    // characters, plus CRLF makes 31999. In UTF-16 that is 63998 bytes, and the 2-byte mark brings
    // it to 64000.
    const QString text = QString::fromUtf8(utf8.first((FileSize - 2) / 2 - 2)) + QStringLiteral("\r\n");
    return {{"UTF-8", utf8},
            {"UTF-8 with one Windows-1252 byte", stray + "\r\n"},
            {"UTF-16", "\xFF\xFE" + QByteArray(QStringEncoder(QStringConverter::Utf16LE).encode(text))}};
}

// Sorts its own copy and returns the element at size / 2, which is the upper middle one for an
// even count. With 500 walks, that is element 250.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The temporary folder holds the user and class language settings and serves as the program
    // folder, so LangSetting.ini and English.lng are written there.
    QTemporaryDir folder;
    testing::ProgramFixture driven(2,
                                   language::LanguageSettingStore(folder.filePath("user"), folder.filePath("class")));
    driven.services.folder = folder.path();
    language::LanguageModule &module = static_cast<edition2::Edition2 &>(driven.editionObject()).language();

    const FormDesign design = largestWindow();
    QFile setting(folder.filePath("LangSetting.ini"));
    // English must be stored as the chosen language before LoadLanguageSetting reads it. A failed
    // open or write ends the run with status 1.
    if (!setting.open(QIODevice::WriteOnly) || setting.write("[Language]\r\nCurrentLanguage=English\r\n") < 0)
        return 1;
    setting.close();
    module.LoadLanguageSetting();
    // One window is loaded once and reused for every encoding, so each case walks the same
    // controls.
    Form &window = driven.loadedWindow(design);

    for (const auto &[encoding, bytes] : encodings(translationFile())) {
        QFile file(folder.filePath("English.lng"));
        // The file is rewritten in place for each encoding; a short write ends the run with status
        // 1.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return 1;
        file.close();
        // An untimed walk over the new file runs first, so the first timed walk is not the first
        // one after the rewrite.
        module.TranslateWindow(window);

        std::vector<double> walks, reads;
        QElapsedTimer timer;
        // Each round times a whole walk, then separately a read and parse of the same file through
        // readProfile. This shows how much of a walk the file itself takes.
        for (int i = 0; i < Walks; ++i) {
            timer.start();
            module.TranslateWindow(window);
            walks.push_back(timer.nsecsElapsed() / 1e6);
            timer.start();
            files::readProfile(module.TranslationFilePath());
            reads.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf(
            "TranslateWindow of %s (%zu controls), %lld-byte file, %s: median %.3f ms, worst %.3f ms over %d walks\n",
            qPrintable(design.name), design.controls.size(), static_cast<long long>(bytes.size()), encoding,
            median(walks), *std::max_element(walks.begin(), walks.end()), Walks);
        std::printf("  of which reading and parsing the file: median %.3f ms\n", median(reads));
    }
    return 0;
}
