/*
 * Checks the world times, name days and staff list that maketables builds from their source lines.
 * The fixture fills a fresh Module1 for each test, so a test may overwrite its tables without
 * touching the next one. Some tests compare known slots and totals of the full data, and others
 * hand short made-up lines to the parsers to show the rules for fields and errors. The describe
 * functions turn records into text for these comparisons.
 */
#include "support.h"

namespace tests {
namespace {

using namespace tables;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tables : public testing::Test {
protected:
    Tables()
    {
        // The callback notes how many staff are counted at the moment it runs, which lets a test
        // prove that parsing was finished by then.
        maketables(*shared, [this] { staffCountAtFill = shared->prosopikocount; });
    }

    int countStaff(const auto& holds) const
    {
        // The range ends at prosopikocount, so spare slots after the last member are not counted.
        return static_cast<int>(
            std::count_if(shared->prosopiko.begin(), shared->prosopiko.begin() + shared->prosopikocount, holds));
    }

    std::unique_ptr<Module1> shared = std::make_unique<Module1>();
    int staffCountAtFill = 0;
};

QString describe(const wtimerec& record)
{
    return QString("%1 %2%3:%4 %5%6:%7")
        .arg(record.country.trimmed(), record.sign1.text())
        .arg(record.hour1)
        .arg(record.min1)
        .arg(record.sign2.text())
        .arg(record.hour2)
        .arg(record.min2);
}

QString describe(const prosopikorec& member)
{
    return QStringList{member.yphr.trimmed(), member.epon.trimmed(), member.name.trimmed(), member.phone.trimmed(),
                       member.email.trimmed()}
        .join(u'|');
}

// Matches an Error whose message contains the whole offending line, so that bad data can be found
// from the message.
auto errorNaming(QStringView line)
{
    return ThrowsMessage<Error>(HasSubstr(line.toString().toStdString()));
}

TEST_F(Tables, WorldTimesKeepTheirSlotsAndOffsets)
{
    const std::pair<int, QString> cases[] = {
        {1, "ΑΓΓΟΛΑ -1:0 +0:0"},
        {14, "ΑΛΑΣΚΑ -10:0 -12:0"},
        {27, "ΑΥΣΤΡΑΛΙΑ +6:0 +8:0"},
        {73, "ΙΝΔΙΕΣ +3:30 +0:0"},
        {82, "ΙΣΠΑΝΙΑ(ΠΕΡ. ΒΑΛΕΑΡΙΔΕΣ & ΚΑΝΑΡΙΟΙ ΝΗΣΟΙ -1:0 +0:0"},
        {88, "ΚΑΝΑΔΑΣ -5:30 -11:0"},
        {152, "ΝΕΠΑΛ +2:35 +0:0"},
        {210, "Ταϊτη (ΓΑΛΛΙΚΗ ΠΟΛΥΝΗΣΙΑ) +9:0 +0:0"},
        {235, "ΚΥΠΡΟΣ +0:0 +0:0"},
    };
    for (const auto& [slot, expected] : cases)
        EXPECT_EQ(describe(shared->wtime[slot]), expected);
    // A missing second offset reads as +0:0, as for slot 1; only six countries have one.
    EXPECT_EQ(std::ranges::count_if(shared->wtime, &wtimerec::hasSecondOffset), 6);
    // Digits after the point are minutes, not a fraction: -.3 is minus 30 minutes, and slot 152
    // holds 2:35.
    EXPECT_EQ(describe(parseWorldTime(u"Χ;-.3;")), "Χ -0:30 +0:0");
}

TEST_F(Tables, NameDaysEndAtSlot1500ByMonthDayAndName)
{
    // An entry starts with day and month, two digits each, but the order is by month first: 0701
    // is 7 January and precedes 2312. The entries are packed against slot 1500, which leaves the
    // lower slots empty.
    const std::pair<int, QString> cases[] = {
        {1441, ""},
        {1442, "0101ΒΑΣΙΛΗΣ, ΒΑΣΙΛΙΚΗ, ΒΑΣΩ"},
        {1445, "0701ΙΩΑΝΝΗΣ "},
        {1446, "0701ΠΡΟΔΡΟΜΟΣ "},
        {1490, "2312ΝΑΟΥΜ ΦΩΤ."},
        {1500, "3012ΙΩΣΗΦ, ΑΝΥΣΙΑΣ ΟΣ..,ΦΙΛΕΤΑΙΡΟΥ Μ., ΛΕΟΝΤΟΣ"},
        {1501, ""},
    };
    for (const auto& [slot, expected] : cases)
        EXPECT_EQ(shared->eort[slot], expected);
    EXPECT_EQ(std::ranges::count_if(shared->eort, [](const QString& entry) { return entry.endsWith(u' '); }), 44);
}

TEST_F(Tables, TheGridJoinsTheNamesOfADate)
{
    // Names are joined by a comma and a blank. An entry's own trailing blank survives, hence the
    // gap before the comma on 7 January, made from slots 1445 and 1446.
    const std::tuple<int, int, QString> cases[] = {
        {1, 2, ""},
        {1, 6, "ΘΕΟΦΑΝΗΣ, ΙΟΡΔΑΝΗΣ, ΟΥΡΑΝΙΑ, ΦΩΤΗΣ"},
        {1, 7, "ΙΩΑΝΝΗΣ , ΠΡΟΔΡΟΜΟΣ"},
        {12, 10, "ΜΗΝΑ ΚΑΛΛΙΚΕΛΑΔΟΥ, ΕΡΜΟΓΕΝΟΥΣ \""},
        {12, 25, "ΧΡΗΣΤΟΣ , ΧΡΙΣΤΙΝΑ , ΧΡΥΣΑ"},
    };
    for (const auto& [month, day, expected] : cases)
        EXPECT_EQ(shared->eortgrid[month][day].names.trimmed(), expected);

    const auto datesIn = [this](int month) {
        return std::ranges::count_if(shared->eortgrid[month],
                                     [](const eortcell& cell) { return !cell.names.trimmed().isEmpty(); });
    };
    EXPECT_EQ(datesIn(1), 18);
    EXPECT_EQ(datesIn(12), 26);
}

TEST_F(Tables, StaffLinesFollowTheFieldRules)
{
    const QStringView lines[] = {
        u"ΤΑΜΕΙΟ;ΑΛΦΑ;ΚΩΝΣΤΑΝΤΙΝΟΣ-ΜΑΡΙΟΣ;0001234567890123;ab",
        u"",
        u"  ",
        u"~x;~;~;~;~",
        u"ΑΡΧΕΙΟ;;;;x",
        u"~;Β;Γ;1;~;~",
        u"ΛΕΙΨΗ;Δ",
    };
    QStringList members;
    const int count = parseStaff(lines, shared->prosopiko);
    for (int number = 1; number <= count; ++number)
        members << describe(shared->prosopiko[number]);
    // Blank lines yield no member. A leading ~ repeats the department above, names and phones are
    // cut to 15 characters, and a one-character mail becomes empty. Everything after the fourth
    // semicolon is mail, as in "~;~". With a single semicolon, the name repeats the first field
    // and the mail holds the whole line.
    EXPECT_THAT(members, ElementsAre("ΤΑΜΕΙΟ|ΑΛΦΑ|ΚΩΝΣΤΑΝΤΙΝΟΣ-ΜΑ|000123456789012|ab", "ΤΑΜΕΙΟ|~|~|~|", "ΑΡΧΕΙΟ||||",
                                     "ΑΡΧΕΙΟ|Β|Γ|1|~;~", "ΛΕΙΨΗ||ΛΕΙΨΗ||ΛΕΙΨΗ;Δ"));
}

TEST_F(Tables, TheStaffStandsWholeBeforeItsListIsFilled)
{
    EXPECT_EQ(shared->prosopikoline.size(), 611U);
    EXPECT_EQ(staffCountAtFill, 536);
    // The last line begins with ~, so its department comes from member 535.
    EXPECT_EQ(describe(shared->prosopiko[536]), shared->prosopiko[535].yphr.trimmed() + "|~|~|~|");
    EXPECT_EQ(countStaff([](const prosopikorec& each) { return each.yphr.trimmed().size() > 20; }), 191);
    EXPECT_EQ(countStaff([](const prosopikorec& each) { return each.email.trimmed().isEmpty(); }), 151);
}

TEST_F(Tables, NoMemberOfStaffCanBeReached)
{
    EXPECT_EQ(countStaff([](const prosopikorec& each) {
                  const QString email = each.email.text();
                  const QString phone = each.phone.trimmed();
                  // Mail counts as reachable if it has an @ outside example.org, and a phone
                  // unless it is ~, 00 or starts with 000. An empty phone would therefore fail the
                  // test too.
                  return (email.contains(u'@') && !email.contains("example.org")) ||
                         !(phone == "~" || phone == "00" || phone.startsWith("000"));
              }),
              0);
}

TEST_F(Tables, AMalformedLineIsAnErrorThatNamesIt)
{
    // In turn: no offsets, no second separator, no name, an hour out of range, and 75 minutes. The
    // second offset may be empty, but its semicolon must be there.
    for (const QStringView line : {u"ΧΩΡΑ", u"ΧΩΡΑ;1", u";1;0", u"ΧΩΡΑ;99999;0", u"ΧΩΡΑ;1.75;0"})
        EXPECT_THAT([&] { parseWorldTime(line); }, errorNaming(line));
    // The grid is built from the stored slots, so storing comes first; the error may come from
    // either step.
    const auto buildNameDays = [this](QStringView line) {
        storeNameDays({&line, 1}, shared->eort);
        fillNameDayGrid(shared->eort, shared->eortgrid);
    };
    // Month 13, day 32, day 0, no name, and a date that is not all digits.
    for (const QStringView line : {u"0113ΟΝΟΜΑ", u"3201ΟΝΟΜΑ", u"0001ΟΝΟΜΑ", u"0101", u"1-12ΟΝΟΜΑ"})
        EXPECT_THAT([&] { buildNameDays(line); }, errorNaming(line));
    // A ~ in the first line has no earlier department to repeat.
    const QStringView orphan = u"~;Α;Β;1;~";
    EXPECT_THAT([&] { parseStaff({&orphan, 1}, shared->prosopiko); }, errorNaming(orphan));
}

} // namespace
} // namespace tests
