#pragma once

#include <thread>

namespace zorbatel {

// Reads the system's font configuration on a second thread while the
// application connects to the display. The first window's text would
// otherwise wait for it: several milliseconds on every start.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();
    FontConfigWarmUp(const FontConfigWarmUp &) = delete;
    FontConfigWarmUp &operator=(const FontConfigWarmUp &) = delete;

    // Before the first text is measured, so the configuration is read once.
    void wait();

private:
    std::thread thread_;
};

}  // namespace zorbatel
