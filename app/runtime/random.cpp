#include "runtime/random.h"

namespace runtime {

Random::Random(const Clock& clock, std::uint64_t seed)
    : m_clock(clock)
    , m_state(seed)
{}

void Random::reseed()
{
    m_state = next() ^ m_clock.ticks();
}

float Random::draw()
{
    // A float holds 24 bits exactly; with more, a draw could round up to 1.
    return static_cast<float>(next() >> 40) * 0x1p-24F;
}

int Random::below(int limit)
{
    return static_cast<int>(static_cast<float>(limit) * draw());
}

// A counter, scrambled so that each of its bits reaches every bit of the result. Any state is as good as any other,
// which is what makes reseeding cheap.
std::uint64_t Random::next()
{
    std::uint64_t bits = m_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

} // namespace runtime
