#pragma once

#include <QDate>
#include <QTime>

#include <chrono>
#include <cstdint>

namespace runtime {

// What a calendar and a clock on the wall show. It has no time zone, so it knows no daylight saving.
struct Moment {
    QDate date;
    QTime time;
};

Moment operator+(const Moment& moment, std::chrono::seconds shift);

// Sunday is 1 and Saturday 7.
int weekday(QDate date);

class Clock {
public:
    virtual ~Clock() = default;

    virtual Moment now() const = 0;

    // A count that moves on with time and is far cheaper to read than now().
    virtual std::uint64_t ticks() const = 0;
};

class SystemClock final : public Clock {
public:
    Moment now() const override;
    std::uint64_t ticks() const override;
};

} // namespace runtime
