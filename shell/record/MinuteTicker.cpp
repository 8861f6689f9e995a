/*
 * Runs the callback on a repeating one-minute QTimer; start drops any earlier callback before
 * connecting the new one.
 */
#include "MinuteTicker.h"

namespace zorbatel::record {

void TimerTicker::start(std::function<void()> onMinute)
{
    timer_.disconnect();
    QObject::connect(&timer_, &QTimer::timeout, std::move(onMinute));
    timer_.start(std::chrono::minutes(1));
}

void TimerTicker::stop() { timer_.stop(); }

}  // namespace zorbatel::record
