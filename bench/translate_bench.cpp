// Time of one translation walk over the largest edition 2 window, with a
// translation file of 64,000 bytes that holds a text for every control.
#include "edition2/exercises/Catalogue2.h"
#include "edition2/exercises/WindowDesigns2.h"
#include "edition2/language/LanguageModule.h"
#include "edition2/language/ProfileFile.h"
#include "shell/Program.h"
#include "shell/forms/Form.h"
#include "tests/support/RecordingServices.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace zorbatel;

namespace {

constexpr qsizetype FileSize = 64000;
constexpr int Walks = 500;

FormDesign largestWindow() {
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
QByteArray translationFile() {
    QByteArray bytes;
    auto section = [&bytes](const QString &name, const FormDesign &design) {
        bytes += "[" + name.toUtf8() + "]\r\n";
        for (const ControlDesign &control : design.controls) {
            const QByteArray key = (control.index >= 0 ? QStringLiteral("%1(%2)").arg(control.name).arg(control.index)
                                                       : control.name).toUtf8();
            bytes += key + ".Caption=\"" + key + " in English\"\r\n";
            bytes += key + ".ToolTipText=\"What " + key + " is for\"\r\n";
        }
    };
    for (int number = 1; number <= edition2::ExerciseCount; ++number)
        section(QStringLiteral("FormZorbatel%1").arg(number), edition2::exerciseWindowDesign(edition2::exercise(number)));
    bytes += "[Strings]\r\n";
    for (int id = 1; bytes.size() < FileSize; ++id)
        bytes += QByteArray::number(id).rightJustified(4, '0') + "=\"A program string of some length\"\r\n";
    bytes.truncate(FileSize - 2);
    return bytes + "\r\n";
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QTemporaryDir folder;
    testing::RecordingServices services;
    services.folder = folder.path();
    RandomSource random;
    Program program(Edition::Two, services, random);
    language::LanguageModule module(program,
                                    language::LanguageSettingStore(folder.filePath("user"), folder.filePath("class")));

    const FormDesign design = largestWindow();
    const QByteArray bytes = translationFile();
    QFile file(folder.filePath("English.lng"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return 1;
    file.close();
    QFile setting(folder.filePath("LangSetting.ini"));
    if (!setting.open(QIODevice::WriteOnly) || setting.write("[Language]\r\nCurrentLanguage=English\r\n") < 0)
        return 1;
    setting.close();
    module.LoadLanguageSetting();

    Form &window = program.addForm(std::make_unique<Form>(program, design));
    window.show();
    module.TranslateWindow(window);

    std::vector<double> walks, reads;
    QElapsedTimer timer;
    for (int i = 0; i < Walks; ++i) {
        timer.start();
        module.TranslateWindow(window);
        walks.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        language::readProfile(module.TranslationFilePath());
        reads.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("TranslateWindow of %s (%zu controls), %lld-byte file: median %.3f ms, worst %.3f ms over %d walks\n",
                qPrintable(design.name), design.controls.size(), static_cast<long long>(bytes.size()), median(walks),
                *std::max_element(walks.begin(), walks.end()), Walks);
    std::printf("  of which reading and parsing the file: median %.3f ms\n", median(reads));
    return 0;
}
