/*
 * Checks SharedResizer, one object that scales whichever window was last attached. From its Resize
 * step, ScaledWindow scales through the shared object. Before each pass, it notes whose source
 * form that object held, so a test can see which window each resize event reached. Attaching a
 * second window must make it current before any of its own resize events arrive.
 */
#include "ScalingFixture.h"
#include "tests/support/ProgramFixture.h"

#include "edition2/scaling/SharedResizer.h"

#include <QTest>

using namespace zorbatel;
using namespace zorbatel::testing;

namespace {

// An edition 2 window as far as scaling goes: its resize step scales through
// the shared object, and it notes which window that object served each time.
class ScaledWindow : public Form {
public:
    ScaledWindow(Program &program, FormDesign design, SharedResizer &shared)
        : Form(program, std::move(design)), shared_(shared)
    {}
    std::vector<Form *> windowsScaledOnResize;

protected:
    void Resize() override
    {
        // The note is read before ResizeControls, so it shows the window the pass will scale; it
        // is null when nothing is attached.
        const clsResize *current = shared_.current();
        windowsScaledOnResize.push_back(current ? current->SourceForm() : nullptr);
        shared_.ResizeControls();
    }

private:
    SharedResizer &shared_;
};

FormDesign namedDesign(const QString &name)
{
    FormDesign design = designOf({placedControl(ControlKind::Label, "Label1", {5040, 120, 3700, 915})});
    design.name = name;
    return design;
}

}  // namespace

class SharedResizerTest : public QObject {
    Q_OBJECT
private slots:
    void attachingSizesWindowAndScalesItsControls();
    void resizeEventsOfNewWindowReachItsOwnObject();
};

void SharedResizerTest::attachingSizesWindowAndScalesItsControls()
{
    ProgramFixture app;
    SharedResizer shared;
    auto &window = app.loadedWindow<ScaledWindow>(namedDesign(names::MenuWindow), shared);

    // At 75 % the label scales by 1.2, 5040 to 6048 and 915 to 1098, the same as with clsResize
    // alone.
    shared.AttachAndSizeToScreen(window, 75);

    QCOMPARE(shared.current()->SourceForm(), &window);
    QCOMPARE(window.height(), 8640.0);
    QCOMPARE(window.width(), 11520.0);
    QCOMPARE(placeOf(*window.control("Label1")), QList<double>({6048, 144, 4440, 1098}));
}

void SharedResizerTest::resizeEventsOfNewWindowReachItsOwnObject()
{
    ProgramFixture app;
    SharedResizer shared;
    auto &first = app.loadedWindow<ScaledWindow>(namedDesign(names::StartWindow), shared);
    shared.AttachAndSizeToScreen(first, 75);
    auto &second = app.loadedWindow<ScaledWindow>(namedDesign(names::MenuWindow), shared);

    shared.AttachAndSizeToScreen(second, 75);

    QCOMPARE(shared.current()->SourceForm(), &second);
    // A non-empty list proves that sizing the second window raised resize events, and each of them
    // must already find the second window current, never the first.
    QVERIFY(!second.windowsScaledOnResize.empty());
    for (Form *scaled : second.windowsScaledOnResize)
        QCOMPARE(scaled, &second);
}

QTEST_MAIN(SharedResizerTest)
#include "SharedResizerTest.moc"
