/*
 * Runs a handler at a steady interval.
 */
#include "runtime/timer.h"

#include <algorithm>

namespace runtime {

Timer::Timer(std::chrono::milliseconds interval)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.callOnTimeout([this] { fire(onTimer); });
    // An interval of 5 ms is raised to 16.
    m_timer.start(std::max(interval, shortestPeriod));
}

} // namespace runtime
