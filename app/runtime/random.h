#pragma once

#include "runtime/clock.h"

#include <cstdint>

namespace runtime {

class Random {
public:
    explicit Random(const Clock& clock, std::uint64_t seed = 0);

    // Stirs the clock into the state without restarting it, so draws vary even while the clock stands still.
    void reseed();

    // A uniform draw in [0, 1).
    float draw();

    // A whole number from 0 to limit - 1.
    int below(int limit);

private:
    std::uint64_t next();

    const Clock& m_clock;
    std::uint64_t m_state;
};

} // namespace runtime
