/*
 * Tests the windows opened from the main one: world clock, calendar, two albums and the staff
 * directory. Mostly a click on a control of the main form opens or closes a window, and the test
 * then reads its lists, captions and pages. A window that closes is discarded, so it is reached
 * through its slot again afterwards. Tests set the clock and the shared staff table directly, but
 * the lists show such a change when they are filled again, not before.
 */
#include "support.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

namespace tests {
namespace {

using namespace infowindows;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

auto hasLength(qsizetype length)
{
    return testing::ResultOf([](const QString& line) { return line.size(); }, length);
}

class InformationWindows : public Program {
protected:
    InformationWindows() { hideCard(); }

    QString worldLineOf(const QString& country)
    {
        // Padding to the 40 characters of the name column keeps a name from matching a longer one
        // that begins with it. The rest of the line is the result.
        const QStringList found = linesOf(windows.worldClock->lstwtime).filter(country.leftJustified(40));
        return found.size() == 1 ? found.front().mid(40) : "not one line";
    }

    FRMPHONE& showStaffDirectory()
    {
        windows.staffDirectory->show();
        settle();
        return *windows.staffDirectory;
    }

    // An option button takes clicks on its mark and its words only.
    static void choose(const FRMPHONE& directory, const OptionButton& option, Qt::MouseButton button = Qt::LeftButton)
    {
        click(directory, option.widget().mapTo(&directory.widget(), QPoint(8, 12)), button);
    }
};

TEST_F(InformationWindows, EachOpenerTogglesItsWindowEvenWhenThatIsMinimised)
{
    // Functions rather than references, because a window that has closed is another object when it
    // is opened again.
    const std::pair<const Control&, std::function<Form&()>> openers[] = {
        {form.Imgworldtime, [this]() -> Form& { return *windows.worldClock; }},
        {form.lbltime, [this]() -> Form& { return *windows.worldClock; }},
        {form.IMGeort, [this]() -> Form& { return *windows.calendar; }},
        {form.Lblholiday, [this]() -> Form& { return *windows.calendar; }},
        {form.imgcorvadi, [this]() -> Form& { return *windows.paloria; }},
        {form.imgdunvek, [this]() -> Form& { return *windows.belgium; }},
    };
    for (const auto& [opener, window] : openers) {
        click(opener);
        EXPECT_TRUE(window().visible());
        window().widget().showMinimized();
        click(opener);
        EXPECT_FALSE(window().visible());

        click(opener);
        click(window(), QPoint(window().widget().width() - 3, 3));
        EXPECT_FALSE(window().visible()) << "a click on its background closes it";
    }
}

TEST_F(InformationWindows, TheWorldClockAndTheCalendarOpenCentred)
{
    click(form.Imgworldtime);
    click(form.IMGeort);
    settle();
    EXPECT_TRUE(isCentred(*windows.worldClock));
    EXPECT_TRUE(isCentred(*windows.calendar));
}

TEST_F(InformationWindows, AThousandOpeningsLeaveNothingBehind)
{
    const Control* openers[] = {&form.Imgworldtime, &form.IMGeort, &form.imgcorvadi, &form.imgdunvek};
    // Loads the world clock hidden, as the tick in the loop does, so that both counts include it.
    tick();
    const qsizetype widgets = QApplication::allWidgets().size();
    for (int opening = 0; opening < 1000; ++opening) {
        // The pair of clicks opens and closes a window, and settle() then lets the deferred
        // deletion happen.
        click(*openers[opening % 4]);
        click(*openers[opening % 4]);
        tick();
        settle();
    }
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

TEST_F(InformationWindows, TheTickKeepsTheWorldClockLoadedHiddenAndItsHeaderCurrent)
{
    EXPECT_FALSE(windows.worldClock.loaded());
    click(form.Imgworldtime);
    // Closes the window again, so what tick() loads next is a new one whose list is still empty.
    click(form.Imgworldtime);
    clock.moment = {{2027, 1, 7}, {14, 5, 33}};
    tick();

    ASSERT_TRUE(windows.worldClock.loaded());
    EXPECT_EQ(windows.worldClock->widget().windowHandle(), nullptr) << "it never reaches the screen";
    EXPECT_EQ(captionOf(windows.worldClock->LBLATHENS), "Τοπική ώρα: Πέμπτη  07/01/2027 ( 14:05:33 )");
    EXPECT_THAT(linesOf(windows.worldClock->lstwtime), IsEmpty());
}

TEST_F(InformationWindows, WorldTimesAreWallClockArithmetic)
{
    // Greek clocks change on the last Sundays of March and October; the arithmetic must not notice.
    const GreekTimeZone zone;
    // The results are fixed offsets from the Greek wall clock: Nepal is 2:35 ahead, so 12:00 gives
    // 14:35; Alaska is 12 to 10 hours behind, so 05:00 on 1 January gives 17:00 and 19:00 on 31
    // December. On 28 March 2027 Iran's 01:30 + 2:00 must read 03:30, where arithmetic that
    // follows the clock change would give 04:30.
    const std::tuple<Moment, QString, QString> cases[] = {
        {{{2026, 12, 21}, {12, 0}}, "ΕΛΛΑΔΑ", "       | 21/12 | 12:00:00 |"},
        {{{2026, 12, 21}, {12, 0}}, "ΝΕΠΑΛ", "       | 21/12 | 14:35:00 |"},
        {{{2026, 12, 21}, {14, 5, 9}}, "ΚΑΝΑΔΑΣ", "Μεταξύ | 21/12 | 03:05:09 | ΚΑΙ | 21/12 | 08:35:09 |"},
        {{{2026, 12, 31}, {23, 30}}, "ΑΥΣΤΡΑΛΙΑ", "Μεταξύ | 01/01 | 05:30:00 | ΚΑΙ | 01/01 | 07:30:00 |"},
        {{{2027, 1, 1}, {5, 0}}, "ΑΛΑΣΚΑ", "Μεταξύ | 31/12 | 17:00:00 | ΚΑΙ | 31/12 | 19:00:00 |"},
        {{{2028, 2, 28}, {20, 0}}, "ΙΑΠΩΝΙΑ", "       | 29/02 | 03:00:00 |"},
        {{{2028, 3, 1}, {2, 0}}, "ΚΟΥΒΑ", "       | 29/02 | 19:00:00 |"},
        {{{2027, 3, 28}, {1, 30}}, "ΙΡΑΝ", "       | 28/03 | 03:30:00 |"},
        {{{2027, 10, 31}, {1, 30}}, "ΙΑΠΩΝΙΑ", "       | 31/10 | 08:30:00 |"},
    };
    click(form.Imgworldtime);
    for (const auto& [moment, country, expected] : cases) {
        const QString snapshot = worldLineOf(country);
        clock.moment = moment;
        tick();
        EXPECT_EQ(worldLineOf(country), snapshot);
        click(windows.worldClock->cmdreset);
        EXPECT_EQ(worldLineOf(country), expected);
    }
}

TEST_F(InformationWindows, TheWorldClockIsSortedAndItsLongestLinesShowWhole)
{
    click(form.Imgworldtime);
    settle();
    const QStringList lines = linesOf(windows.worldClock->lstwtime);
    ASSERT_EQ(lines.size(), 235);
    // After the 40 characters of the name come 27 for one time or 52 for two: 40 + 27 = 67 and 40
    // + 52 = 92.
    EXPECT_THAT(lines, Each(testing::AnyOf(hasLength(67), hasLength(92))));
    EXPECT_TRUE(lines.front().startsWith("ΑΓ. ΒΙΚΕΝΤΙΟΣ") && lines.back().startsWith("ΧΡΙΣΤΟΥΓΕΝΝΩΝ"));

    const auto* list = qobject_cast<QListWidget*>(&windows.worldClock->lstwtime.widget());
    // An item's text is indented by this margin, so it counts towards the width. Canada has two
    // times and stands for the lines of 92.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    EXPECT_LE(margin + list->fontMetrics().horizontalAdvance(lines.filter("ΚΑΝΑΔΑΣ").front()),
              list->viewport()->width());
}

TEST_F(InformationWindows, TheCalendarShowsTheComingSeasonExceptInJanuary)
{
    // January belongs to the season that began the December before: 31 January 2026 gives December
    // 2025 and January 2026, and the day after gives December 2026 and January 2027.
    const std::pair<QDate, int> cases[] = {{{2025, 2, 1}, 2025},
                                           {{2025, 12, 31}, 2025},
                                           {{2026, 1, 31}, 2025},
                                           {{2026, 2, 1}, 2026}};
    for (const auto& [today, year] : cases) {
        clock.moment.date = today;
        click(form.IMGeort);
        EXPECT_EQ(captionOf(windows.calendar->lblmonth12), "ΔΕΚΕΜΒΡΙΟΣ  " + QString::number(year));
        EXPECT_EQ(captionOf(windows.calendar->lblmonth01), "ΙΑΝΟΥΑΡΙΟΣ  " + QString::number(year + 1));
        click(form.IMGeort);
    }
}

TEST_F(InformationWindows, TheCalendarHasALineForEachEntry)
{
    clock.moment.date = {2026, 1, 15};
    click(form.IMGeort);
    const QStringList december = linesOf(windows.calendar->List1);
    const QStringList january = linesOf(windows.calendar->List2);
    ASSERT_EQ(december.size(), 35);
    ASSERT_EQ(january.size(), 24);
    // The weekday is padded to ten characters and the day to two digits. Two entries on one day
    // make two lines.
    EXPECT_THAT(december.first(3), ElementsAre("ΠΕΜΠΤΗ    04 ΒΑΡΒΑΡΑ", "ΠΕΜΠΤΗ    04 ΣΕΡΑΦΕΙΜ", "ΠΑΡΑΣΚΕΥΗ 05 ΣΑΒΒΑΣ"));
    EXPECT_THAT(december, Contains("ΚΥΡΙΑΚΗ   28 ΤΩΝ ΕΝ ΝΙΚΟΜΗΔΕΙΑ ΔΙΣΜΥΡϊΩΝ ΜΑΡ."));
    EXPECT_EQ(december.back(), "ΤΡΙΤΗ     30 ΙΩΣΗΦ, ΑΝΥΣΙΑΣ ΟΣ..,ΦΙΛΕΤΑΙΡΟΥ Μ., ΛΕΟΝΤΟΣ");
    EXPECT_THAT(january.mid(3, 2), ElementsAre("ΤΕΤΑΡΤΗ   07 ΙΩΑΝΝΗΣ", "ΤΕΤΑΡΤΗ   07 ΠΡΟΔΡΟΜΟΣ"));
    EXPECT_EQ(january.back(), "ΣΑΒΒΑΤΟ   31 ΕΥΔΟΞΙΑ");
}

TEST_F(InformationWindows, PaloriaTurnsItsPagesAndReopensOnTheFirst)
{
    click(form.imgcorvadi);
    FRMPALORIA& album = *windows.paloria;
    click(album.lblmetro);
    EXPECT_TRUE(album.Picture1.visible());
    click(album.Image1);
    EXPECT_FALSE(album.Picture1.visible());
    click(album.Label1);
    click(album.Image2);
    EXPECT_TRUE(album.visible() && album.Picture1.visible());

    // On the first page a click on the background turns the page, and on the second it closes the
    // album, after which the reference album must not be used.
    click(album, QPoint(200, 200));
    EXPECT_FALSE(album.Picture1.visible());
    click(album, QPoint(200, 200));
    EXPECT_FALSE(windows.paloria.loaded());
    click(form.imgcorvadi);
    EXPECT_TRUE(windows.paloria->Picture1.visible());
}

TEST_F(InformationWindows, BelgiumShowsItsSongsAndClosesAtTheDoorButNotOnItsLabel)
{
    click(form.imgdunvek);
    FRMdunvek& album = *windows.belgium;
    click(album.Image2);
    click(album.Image2);
    EXPECT_TRUE(album.Text1.visible());
    click(album.Text1);
    EXPECT_FALSE(album.Text1.visible());

    click(album.Label2);
    click(album.Image7);
    // Asserted, since album would no longer be valid if one of the two clicks had closed the
    // window.
    ASSERT_TRUE(windows.belgium.loaded());
    click(album.Image3);
    EXPECT_FALSE(windows.belgium.loaded());
}

TEST_F(InformationWindows, AlbumOpenersCloseTheTextsAndTheBackgroundClosesOnlyTheAlbums)
{
    for (const Image* opener : {&form.imgcorvadi, &form.imgdunvek}) {
        form.Text7.show();
        form.Text9.show();
        click(*opener);
        EXPECT_THAT(openTexts(), IsEmpty());
    }
    click(form.IMGeort);
    click(form, bareBackground);
    EXPECT_FALSE(windows.paloria.loaded() || windows.belgium.loaded());
    EXPECT_TRUE(windows.calendar.loaded());
}

TEST_F(InformationWindows, StartUpFillsTheStaffDirectoryUnseen)
{
    ASSERT_TRUE(windows.staffDirectory.loaded());
    EXPECT_EQ(windows.staffDirectory->widget().windowHandle(), nullptr);
    // A line is 20 characters of surname, 15 of name, 15 of phone and 40 of email, 90 in all.
    EXPECT_THAT(linesOf(windows.staffDirectory->LSTPHONE), testing::AllOf(testing::SizeIs(536), Each(hasLength(90))));
}

TEST_F(InformationWindows, EachStaffLayoutIsRightToTheCharacter)
{
    const QStringView line = u"ΥΠΗΡΕΣΙΑ ΜΕ ΜΑΚΡΥ ΤΙΤΛΟ;ΕΠΩΝΥΜΟ;ΟΝΟΜΑ;000123456789012;ena.poly.makry.onoma@example.org";
    // Leaves one person in the list, held at index 1. Service and email are longer than their
    // narrow columns, so that cutting shows as well as padding.
    shared->prosopikocount = tables::parseStaff({&line, 1}, shared->prosopiko);
    shared->prosopiko[1].greeted = 12;
    const QString surname = "ΕΠΩΝΥΜΟ             ";
    const QString name = "ΟΝΟΜΑ          ";
    const QString phone = "000123456789012";
    const QString email30 = "ena.poly.makry.onoma@example.o";
    const QString email = email30 + "rg        ";
    const QString service20 = "ΥΠΗΡΕΣΙΑ ΜΕ ΜΑΚΡΥ ΤΙ";
    const QString service = service20 + "ΤΛΟ                 ";

    FRMPHONE& directory = showStaffDirectory();
    windows.fillStaffList();
    EXPECT_THAT(linesOf(directory.LSTPHONE), ElementsAre(surname + name + phone + email));

    // The email is cut to 30 characters or padded to 40, the service cut to 20 or padded to 40,
    // and some layouts put a blank between columns. The greetings take seven digits, 12 becoming
    // 0000012.
    const std::pair<const OptionButton&, QString> cases[] = {
        {directory.Optepon, surname + name + phone + email30 + service},
        {directory.Optname, name + surname + phone + email30 + service},
        {directory.Optyphr, service20 + ' ' + surname + ' ' + name + ' ' + phone + ' ' + email},
        {directory.Optphone, phone + service20 + ' ' + surname + ' ' + name + ' ' + email},
        {directory.Optemail, email30 + ' ' + surname + ' ' + name + ' ' + phone + ' ' + service},
        {directory.Optrepeat, "0000012 " + surname + ' ' + name + ' ' + phone + ' ' + service},
    };
    for (const auto& [option, expected] : cases) {
        choose(directory, option);
        EXPECT_THAT(linesOf(directory.LSTPHONE), ElementsAre(expected));
    }

    // Key presses need the active window. The loop ended on Optrepeat, so Left moves back to
    // Optemail, which is cases[4].
    directory.widget().activateWindow();
    settle();
    QTest::keyClick(directory.widget().windowHandle(), Qt::Key_Left);
    EXPECT_THAT(linesOf(directory.LSTPHONE), ElementsAre(cases[4].second)) << "the arrow keys choose too";
}

TEST_F(InformationWindows, TheGreetingsLayoutListsOnlyTheGreetedLeastFirst)
{
    FRMPHONE& directory = showStaffDirectory();
    choose(directory, directory.Optrepeat);
    EXPECT_THAT(linesOf(directory.LSTPHONE), IsEmpty());

    // Ten sits at the lower index, so table order would put it first. The zeros make 0000009 come
    // before 0000010 even when compared as text, where a bare 10 would precede 9.
    shared->prosopiko[3].greeted = 10;
    shared->prosopiko[400].greeted = 9;
    // The option is already chosen; clicking it again, here with the right button, must lay out
    // the list with the new counts.
    choose(directory, directory.Optrepeat, Qt::RightButton);
    const QStringList lines = linesOf(directory.LSTPHONE);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("0000009") && lines[1].startsWith("0000010"));

    click(directory, QPoint(20, 20));
    EXPECT_FALSE(windows.staffDirectory.loaded());
}

} // namespace
} // namespace tests
