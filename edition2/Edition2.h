#pragma once

#include "Windows2.h"

#include "language/LanguageModule.h"
#include "scaling/SharedResizer.h"

#include "shell/Program.h"

namespace zorbatel::edition2 {

// The whole of edition 2 over the given services: program-wide state, the
// language module, the shared scaling object and the twelve windows.
class Edition2 {
public:
    Edition2(Services &services, RandomSource &random);
    ~Edition2();

    Program &program() { return program_; }
    language::LanguageModule &language() { return language_; }
    SharedResizer &resizer() { return resizer_; }

private:
    Program program_;
    language::LanguageModule language_;
    SharedResizer resizer_;
};

}  // namespace zorbatel::edition2
