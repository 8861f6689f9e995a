// libFuzzer target: the translation walk of edition 2's windows with any
// bytes as the translation file. The start, menu, an answer-button and a
// drag-and-drop window stay loaded (offscreen) and are walked with every
// input; no input may crash a walk or give a control a text longer than a
// reader gives.
#include "edition2/language/WindowTranslation.h"
#include "shell/files/ProfileText.h"
#include "shell/files/ProfileValues.h"
#include "tests/support/ProgramFixture.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace zorbatel;

namespace {

// The program the windows belong to, made once for the whole run.
struct Windows {
    testing::ProgramFixture f{2};
    std::vector<Form *> forms;

    Windows()
    {
        const Edition &edition = f.editionObject();
        for (FormDesign design : {edition.startWindowDesign(), edition.menuWindowDesign(),
                                  edition.exerciseWindowDesign(edition.exercise(1)),
                                  edition.exerciseWindowDesign(edition.exercise(6))})
            forms.push_back(&f.loadedWindow(std::move(design)));
    }
};

// Made once and kept to the end: the process ends with the fuzzer, and Qt's
// fonts would otherwise be torn down under windows that still use them.
Windows &windows()
{
    static Windows *const made = new Windows;
    return *made;
}

void checkTexts(const Form &window)
{
    for (const Control *control : window.controls()) {
        for (const QString &text : {control->caption(), control->toolTip(), control->tag()}) {
            if (text.toUcs4().size() > files::ProfileValues::MaxValueLength) {
                std::fprintf(stderr, "%s got a text of %lld characters\n", qPrintable(control->key()),
                             static_cast<long long>(text.size()));
                std::abort();
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes on the offscreen platform and fonts are noise here.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static QApplication *const app = new QApplication(*argc, *argv);
    Q_UNUSED(app);
    windows();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const std::optional<files::ProfileValues> file = files::ProfileValues::parse(files::decodeProfileText(bytes).text);
    for (Form *form : windows().forms) {
        language::translateWindow(*form, file);
        checkTexts(*form);
    }
    return 0;
}
