#pragma once

#include <QTimer>

#include <functional>

namespace zorbatel::record {

// Calls back once a minute while started; tests tick it by hand.
class MinuteTicker {
public:
    virtual ~MinuteTicker() = default;
    virtual void start(std::function<void()> onMinute) = 0;
    virtual void stop() = 0;
};

// The ticker of the programs, on their event loop.
class TimerTicker : public MinuteTicker {
public:
    void start(std::function<void()> onMinute) override;
    void stop() override;

private:
    QTimer timer_;
};

}  // namespace zorbatel::record
