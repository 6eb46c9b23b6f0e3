/*
 * Drives the main window by clicks, mouse moves and clock ticks and compares what shows
 * afterwards: the centre picture, texts, date panel, stars, bells and ringing words. The fixture
 * condenses this state into short values, such as a word for the centre or lists of indices. What
 * a click does often depends on the state before it, so the order of the steps matters. Tests that
 * need a certain time set the clock themselves and call tick() to have the window take it up.
 */
#include "support.h"

#include <QScrollBar>
#include <QTextEdit>

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GreetingWindow : public Program {
protected:
    GreetingWindow() { hideCard(); }

    // The click is a switch: from the hymn that the window opens with it leads to the tree, but a
    // second one leads back.
    void showTree() { click(form.Imgcalada[0]); }
    void showBackground() { click(form.Imgcalada[1]); }

    // isVisible() is false also under a hidden parent. The parts are joined, so a mixed state
    // gives a word such as "hymntree", which matches no expected value.
    QString centre() const
    {
        return QString(form.Picture4.widget().isVisible() ? "hymn" : "") +
               (form.Picture3.widget().isVisible() ? "tree" : "") + (form.Picture2.visible() ? "" : "none");
    }

    QStringList datePanel() const
    {
        return {captionOf(form.lbltime), captionOf(form.lblDAY), captionOf(form.lbldate), captionOf(form.lblmonth),
                captionOf(form.Lblholiday)};
    }

    // Of the stars on the window itself: those that take the mouse over all of their place, and over only some.
    std::pair<std::vector<int>, std::vector<int>> reachableStars() const
    {
        // Both lists come out in ascending order. A star that is hidden or wholly covered is in
        // neither, as childAt() finds it at no point.
        std::pair<std::vector<int>, std::vector<int>> result;
        for (int index = 0; index < 66; ++index) {
            const QWidget& star = form.lblstar[index].widget();
            if (star.parentWidget() != &form.widget())
                continue;
            int reached = 0;
            for (int y = 0; y < star.height(); ++y) {
                // Asks the window, pixel by pixel, which widget lies on top there; a star reached
                // over its full area goes into the first list, otherwise into the second.
                for (int x = 0; x < star.width(); ++x)
                    reached += form.widget().childAt(star.pos() + QPoint(x, y)) == &star;
            }
            if (reached > 0)
                (reached == star.width() * star.height() ? result.first : result.second).push_back(index);
        }
        return result;
    }

    // Until the given words ring and some baubles hang.
    void ringUntil(const std::vector<int>& words)
    {
        // The words must be given in ascending order, which std::ranges::includes needs of both
        // ranges.
        const auto done = [&] {
            return std::ranges::includes(shownOf(form.LBLNTRIN), words) && !shownOf(form.Picntrin).empty();
        };
        // Alternates between two neighbouring pixels, so that each step is a real move. The limit
        // turns a state that does not come about into a failure instead of an endless loop.
        for (int move = 0; move < 2000 && !done(); ++move)
            moveMouse(form, middleOf(form.IMGNTRIN) + QPoint(move % 2, 0));
        ASSERT_TRUE(done());
    }
};

TEST_F(GreetingWindow, OpensMaximisedOnTheIntroduction)
{
    EXPECT_TRUE(form.widget().isMaximized());
    EXPECT_EQ(form.widget().childAt(middleOf(form.Lblvelvora)), &form.Lblvelvora.widget());
    EXPECT_FALSE(form.lblsynergates.visible() || form.lbldorvane.visible() || form.Command9.visible());
    EXPECT_EQ(centre(), "hymn");
    EXPECT_THAT(openTexts(), IsEmpty());
    EXPECT_EQ(captionOf(form.lblgennesi).count(u'\n'), 1);
}

TEST_F(GreetingWindow, TheDatePanelFollowsTheClock)
{
    const std::pair<Moment, QStringList> cases[] = {
        {{{2026, 12, 25}, {9, 5}}, {"09:05", "Παρασκευή", "25", "ΔΕΚΕΜΒΡΙΟΥ 2026", "ΧΡΗΣΤΟΣ , ΧΡΙΣΤΙΝΑ , ΧΡΥΣΑ"}},
        {{{2026, 12, 31}, {23, 59, 59}}, {"23:59", "Πέμπτη", "31", "ΔΕΚΕΜΒΡΙΟΥ 2026", ""}},
        {{{2027, 1, 1}, {0, 0}}, {"00:00", "Παρασκευή", "1", "ΙΑΝΟΥΑΡΙΟΥ 2027", "ΒΑΣΙΛΗΣ, ΒΑΣΙΛΙΚΗ, ΒΑΣΩ"}},
        {{{2027, 5, 2}, {12, 0}}, {"12:00", "Κυριακή", "2", "ΜΑΙΟΥ 2027", ""}},
    };
    for (const auto& [moment, expected] : cases) {
        // A right caption does not prove a repaint, so the pixels are compared too. Neighbouring
        // cases differ in both time and day, so both images have to change.
        const QImage timeBefore = onScreen(form.lbltime.widget());
        const QImage dayBefore = onScreen(form.lbldate.widget());
        clock.moment = moment;
        tick();
        EXPECT_EQ(datePanel(), expected);
        EXPECT_TRUE(onScreen(form.lbltime.widget()) != timeBefore);
        EXPECT_TRUE(onScreen(form.lbldate.widget()) != dayBefore);
    }
}

TEST_F(GreetingWindow, TwinklingFreezesAtAClickAndAFrozenStarCanBeRubbedOut)
{
    // The tree has only lights and the small fir only stars, so neither can stand in for the other.
    const auto changesInATick = [this] {
        // Pictures are taken on both sides of one tick, so a call also moves the animation on by a
        // step.
        const QImage lights = onScreen(form.Image1[1].widget());
        const QImage stars = onScreen(form.Image1[0].widget());
        tick();
        return QString(onScreen(form.Image1[1].widget()) != lights ? "lights " : "") +
               (onScreen(form.Image1[0].widget()) != stars ? "stars" : "");
    };
    showTree();
    tick();
    EXPECT_EQ(shownOf(form.Line1).size(), 8U);
    EXPECT_EQ(changesInATick(), "lights stars");

    click(form.Image1[1]);
    EXPECT_EQ(changesInATick(), "");
    // Star 62 is uncovered with and without the centre picture, as the next test finds. While
    // frozen it must stay away through a tick; once twinkling resumes, the tick inside
    // changesInATick() brings it back and all 66 show.
    click(form.lblstar[62]);
    tick();
    EXPECT_FALSE(form.lblstar[62].visible());

    click(form, QPoint(95, 450));
    EXPECT_EQ(changesInATick(), "lights stars");
    EXPECT_EQ(shownOf(form.lblstar).size(), 66U);
}

TEST_F(GreetingWindow, OnlyTheStarsThatNothingCoversTakeClicks)
{
    tick();
    EXPECT_THAT(reachableStars(), testing::Pair(ElementsAre(33, 62), ElementsAre(25, 28)));
    showBackground();
    EXPECT_THAT(reachableStars(),
                testing::Pair(ElementsAre(1, 6, 15, 21, 22, 33, 43, 51, 55, 62), ElementsAre(25, 28, 48, 56, 60)));
}

TEST_F(GreetingWindow, TheHotSpotsSwitchTheCentreAndClearWhatIsOpen)
{
    // Traced from the hymn: spot 0 swaps hymn and tree, and gives the tree when the centre is
    // empty; spot 1 empties the centre, and gives the hymn when it is empty already.
    const std::pair<int, QString> steps[] = {{0, "tree"}, {0, "hymn"}, {1, "none"},
                                             {0, "tree"}, {1, "none"}, {1, "hymn"}};
    for (const auto& [hotSpot, expected] : steps) {
        click(form.Command1);
        form.Text2.show();
        form.Text7.show();
        click(form.Imgcalada[hotSpot]);
        EXPECT_EQ(centre(), expected);
        EXPECT_FALSE(form.Picture5.visible());
        EXPECT_THAT(openTexts(), IsEmpty());
    }
}

TEST_F(GreetingWindow, ThePanelGoesAtAClickAnywhereOnItAndReturnsAsTheClosingPage)
{
    // Lblvelvora has to come first, because it does not show on the closing page, while
    // lblsynergates and lbldorvane are hidden until that page appears.
    const Control* places[] = {&form.Lblvelvora, &form.Label4, &form.lblsynergates, &form.lbldorvane, &form.Picture5};
    for (const Control* place : places) {
        click(*place);
        EXPECT_FALSE(form.Picture5.visible());
        click(form.Command1);
        EXPECT_TRUE(form.Command9.widget().isVisible() && form.lblsynergates.visible() && form.lbldorvane.visible());
        EXPECT_FALSE(form.Lblvelvora.visible());
    }
    EXPECT_EQ(centre(), "hymn");
}

TEST_F(GreetingWindow, TheExitButtonAndTheCloseBoxEndTheProgramWithOtherWindowsOpen)
{
    const Handler ways[] = {[this] { click(form.Command9); }, [this] { form.widget().close(); }};
    const Handler onUnload = form.onUnload;
    click(form.Command1);
    click(form.IMGeort);
    for (const Handler& leave : ways) {
        // The first way has closed the form, so handler and window are put back for the second.
        form.onUnload = onUnload;
        form.show();
        QTimer patience;
        patience.setSingleShot(true);
        // Ends a loop that the way under test fails to end. A single shot that has fired is no
        // longer active, so isActive() tells which of them ended the loop.
        patience.callOnTimeout(endProgram);
        patience.start(5000);
        // Queued, so that leaving takes place once the event loop runs.
        QTimer::singleShot(0, leave);
        runEventLoop();
        EXPECT_TRUE(patience.isActive());
    }
}

TEST_F(GreetingWindow, EachBellOpensItsOwnCarolInTheOnePlace)
{
    // Seven is left out because Text7 belongs to the moon, Image3. A click on the next bell has to
    // replace the open text, not add to it.
    const std::tuple<const Image&, const TextBox&, int> carols[] = {
        {form.IMGVARNO, form.Text1, 1}, {form.imgkxo, form.Text2, 2},   {form.Imgsyn, form.Text3, 3},
        {form.Image5, form.Text4, 4},   {form.Imixo, form.Text5, 5},    {form.Imgxoe, form.Text6, 6},
        {form.imgblue, form.Text8, 8},  {form.imgnyxta, form.Text9, 9}, {form.Imgxo, form.Text10, 10},
    };
    showBackground();
    for (const auto& [bell, box, number] : carols) {
        click(bell);
        EXPECT_THAT(openTexts(), ElementsAre(number));
        EXPECT_EQ(box.place(), (Place{4390, 8880, 8130, 1575}));
        EXPECT_EQ(qobject_cast<QTextEdit*>(&box.widget())->toPlainText().section(u'\n', 0, 0),
                  bell.widget().toolTip().trimmed());
    }
    // Text 10 is still open from the last round, so the same bell now closes it.
    click(form.Imgxo);
    EXPECT_THAT(openTexts(), IsEmpty());
}

TEST_F(GreetingWindow, ACarolScrollsByWheelAndBarAndClosesAtAClickOnItsText)
{
    showBackground();
    click(form.imgkxo);
    const QScrollBar& bar = *qobject_cast<QTextEdit*>(&form.Text2.widget())->verticalScrollBar();
    turnWheelDown(form.Text2);
    const int wheeledTo = bar.value();
    EXPECT_GT(wheeledTo, 0);
    click(form, bar.mapTo(&form.widget(), QPoint(5, bar.height() - 25)));
    EXPECT_GT(bar.value(), wheeledTo);
    EXPECT_THAT(openTexts(), ElementsAre(2));
    click(form.Text2);
    EXPECT_THAT(openTexts(), IsEmpty());
}

TEST_F(GreetingWindow, AClickInTheMiddleClosesTheCarolUnlessAHintAreaTakesIt)
{
    showBackground();
    click(form.imgkxo);
    // The click goes to the same point each time, whether or not Imgkalanta is shown. Here
    // Imgkalanta takes it and the carol stays; at the end the mouse has been elsewhere, Imgkalanta
    // is hidden, and the carol closes.
    click(form.Imgkalanta);
    EXPECT_THAT(openTexts(), ElementsAre(2));

    moveMouse(form, QPoint(300, 300));
    EXPECT_FALSE(form.Imgkalanta.visible() || form.imgsmile.visible());
    moveMouse(form.Text2);
    EXPECT_TRUE(form.Imgkalanta.visible() && form.imgsmile.visible());

    moveMouse(form, QPoint(300, 300));
    click(form.Imgkalanta);
    EXPECT_THAT(openTexts(), IsEmpty());
}

TEST_F(GreetingWindow, TheMoonOpensAndClosesTheSayings)
{
    showTree();
    for (const Control* closer : std::initializer_list<const Control*>{&form.Image3, &form.Text7}) {
        click(form.Image3);
        EXPECT_THAT(openTexts(), ElementsAre(7));
        click(*closer);
        EXPECT_THAT(openTexts(), IsEmpty());
    }
}

TEST_F(GreetingWindow, TheBellsSwingOnlyWithTheTreeShownAndNotUnderTheMouse)
{
    const QPoint smallFir(95, 450);
    moveMouse(form, smallFir);
    showTree();
    moveMouse(form.imgbel[0]);
    // Neither the move made before the tree was shown nor the one onto a bell may swing them.
    // After that the pairs 0, 3 and 1, 2 change places at each move.
    EXPECT_THAT(shownOf(form.imgbel), ElementsAre(0, 3));

    moveMouse(form, smallFir);
    EXPECT_THAT(shownOf(form.imgbel), ElementsAre(1, 2));
    EXPECT_THAT(shownOf(form.Picntrin), IsEmpty());
    moveMouse(form.Image1[1]);
    EXPECT_THAT(shownOf(form.imgbel), ElementsAre(0, 3));
    moveMouse(form.IMGNTRIN);
    EXPECT_THAT(shownOf(form.imgbel), ElementsAre(1, 2));
}

TEST_F(GreetingWindow, ThePictureClearsAllRingingButTheBackgroundLeavesTwoWords)
{
    showTree();
    // Word 0 has to ring as well, so that the second half can tell words 4 and 5, which stay, from
    // one that goes.
    ringUntil({0, 4, 5});
    const std::vector<int> stars = shownOf(form.lblVARNO);
    EXPECT_EQ(shownOf(form.Picntrin), stars);
    moveMouse(form, QPoint(380, 300));
    EXPECT_THAT(shownOf(form.LBLNTRIN), IsEmpty());
    EXPECT_THAT(shownOf(form.Picntrin), IsEmpty());
    EXPECT_EQ(shownOf(form.lblVARNO), stars);

    ringUntil({0, 4, 5});
    moveMouse(form, bareBackground);
    EXPECT_THAT(shownOf(form.LBLNTRIN), ElementsAre(4, 5));
    EXPECT_THAT(shownOf(form.Picntrin), IsEmpty());
    EXPECT_THAT(shownOf(form.lblVARNO), IsEmpty());
}

} // namespace
} // namespace tests
