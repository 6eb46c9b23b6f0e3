#pragma once

#include "runtime/application.h"

#include <QTimer>

#include <chrono>

namespace runtime {

// Fires for as long as it lives. Ticks missed in a stall are not made up for.
class Timer {
public:
    // No timer fires more often than this, whatever its interval.
    static constexpr std::chrono::milliseconds shortestPeriod{16};

    explicit Timer(std::chrono::milliseconds interval);

    Handler onTimer;

private:
    QTimer m_timer;
};

} // namespace runtime
