#pragma once

#include "shell/services/DesktopServices.h"

namespace zorbatel::testing {

// The real desktop services (sound module, sounds) of a program installed in
// `folder`, counting the beeps that stand in for sounds that cannot be played.
class DesktopServicesIn : public DesktopServices {
public:
    DesktopServicesIn(QString folder, int &beeps)
        : DesktopServices(QStringLiteral("zorbatel2"), [&beeps] { ++beeps; }), folder_(std::move(folder))
    {}
    QString programFolder() const override { return folder_; }

private:
    QString folder_;
};

// The folder of the programs the build made, with their module and sounds.
inline QString builtProgramFolder() { return qEnvironmentVariable("ZORBATEL_TEST_PROGRAM_DIR"); }

}  // namespace zorbatel::testing
