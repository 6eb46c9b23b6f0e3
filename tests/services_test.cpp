/*
 * Checks the runtime's text formatting, number parsing, range-checked table, clock and random
 * generator, mostly by comparing fixed inputs with expected results. The clock test reads real
 * time under a temporary Greek time zone, and the random tests use both a frozen and a running
 * clock. None of them starts the whole program, so they share no fixture.
 */
#include "runtime/formatter.h"
#include "runtime/numbers.h"
#include "support.h"

#include <QDateTime>

#include <set>

namespace tests {
namespace {

TEST(Formatter, WritesMomentsByTheirPicture)
{
    // After hh the letters mm give the minute, 05, and after dd the month, 12, so a mix-up of the
    // two shows.
    const Moment moment{{2005, 12, 7}, {9, 5, 3}};
    const std::pair<QStringView, QString> cases[] = {
        {u"hh:mm", "09:05"},
        {u"  dd/mm/yyyy ( hh:mm:ss )", "  07/12/2005 ( 09:05:03 )"},
        {u" YYYY", " 2005"},
        {u"| dd/mm | HH:MM:SS |", "| 07/12 | 09:05:03 |"},
        {u"| DD/MM | HH:MM:SS |", "| 07/12 | 09:05:03 |"},
    };
    for (const auto& [picture, expected] : cases)
        EXPECT_EQ(format(moment, picture), expected);
}

TEST(Formatter, PadsNumbersButNeverCutsThem)
{
    EXPECT_EQ(format(5, u"0#"), "05");
    EXPECT_EQ(format(5, u"0000000"), "0000005");
    EXPECT_EQ(format(12345678, u"0000000"), "12345678");
}

TEST(Numbers, AreReadFromTheStartOfAText)
{
    // Reading stops at the first character that cannot belong to the number, so "1,5" gives 1;
    // with no digits the result is 0.
    const std::pair<QStringView, double> cases[] = {
        {u"07", 7}, {u"-5.3;x", -5.3}, {u".35", 0.35}, {u" +2", 2}, {u"1,5", 1}, {u"", 0}, {u"-", 0}, {u"info", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(text), expected) << text.toString().toStdString();
}

TEST(Numbers, RoundHalvesToEvenAndRefuseToOverflow)
{
    EXPECT_EQ(toInt16(2.5), 2);
    EXPECT_EQ(toInt16(3.5), 4);
    EXPECT_EQ(toInt16(-2.6), -3);
    // The half goes to the even neighbour, 32768, which is one more than 16 bits can hold.
    EXPECT_THROW(toInt16(32767.5), Error);
}

TEST(Table, RefusesAnIndexOutsideItsRange)
{
    const Table<int, 1, 3> table{{10, 20, 30}};
    EXPECT_EQ(table[1] + table[3], 40);
    EXPECT_THROW(table[0], Error);
    EXPECT_THROW(table[4], Error);
}

TEST(SystemClock, GivesLocalTime)
{
    using testing::DoubleNear;
    const GreekTimeZone zone;
    const Moment local = SystemClock().now();
    // Labelling local time as UTC makes its distance from true UTC equal to the zone's offset.
    const qint64 seconds = QDateTime::currentDateTimeUtc().secsTo({local.date, local.time, Qt::UTC});
    const double hoursAhead = static_cast<double>(seconds) / 3600;
    EXPECT_THAT(hoursAhead, testing::AnyOf(DoubleNear(2, 0.01), DoubleNear(3, 0.01))) << "in winter or in summer";
}

TEST(Random, StaysEvenWhenReseededFromAClockThatStandsStill)
{
    const SetClock clock;
    Random random(clock);
    Table<int, 0, 15> counts{};
    for (int draw = 0; draw < 16000; ++draw) {
        random.reseed();
        ++counts[random.below(16)];
    }
    // 16000 draws over 16 values average 1000. The ticks stay at 0, so a seed taken from them
    // alone would repeat one draw and fill a single counter.
    EXPECT_THAT(counts.items, testing::Each(testing::AllOf(testing::Gt(850), testing::Lt(1150))));
}

TEST(Random, TakesAnotherCourseAtAnotherTime)
{
    const SystemClock clock;
    std::set<float> firstDraws;
    for (int run = 0; run < 20; ++run) {
        Random random(clock);
        random.reseed();
        firstDraws.insert(random.draw());
    }
    EXPECT_GT(firstDraws.size(), 1U);
}

} // namespace
} // namespace tests
