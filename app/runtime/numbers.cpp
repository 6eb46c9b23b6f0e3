/*
 * Converts between text and numbers without regard to the locale, and narrows to 16 bits with a
 * range check.
 */
#include "runtime/numbers.h"

#include "runtime/error.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace runtime {

double leadingNumber(QStringView text)
{
    const QByteArray bytes = text.trimmed().toLatin1();
    // from_chars accepts a minus sign but no plus, so the plus is stepped over.
    const char* first = bytes.begin() + (bytes.startsWith('+') ? 1 : 0);
    // Stays 0 if no number is found, as from_chars then leaves it untouched.
    double value = 0;
    std::from_chars(first, bytes.end(), value, std::chars_format::fixed);
    // from_chars would also read the words "inf" and "nan".
    return std::isfinite(value) ? value : 0;
}

std::int16_t toInt16(double value)
{
    using Limits = std::numeric_limits<std::int16_t>;
    const double whole = std::nearbyint(value);
    // Tested after rounding, so 32767.4 fits and 32767.5 throws; NaN fails both comparisons and
    // throws too.
    if (whole >= Limits::min() && whole <= Limits::max())
        return static_cast<std::int16_t>(whole);
    throw Error(QStringLiteral("%1 overflows a 16-bit number").arg(value));
}

QString signedText(int value)
{
    return QString::asprintf("% d", value);
}

} // namespace runtime
