/*
 * Tests how the cards fly, turn, change and greet the staff, and how the lamp and traffic light
 * act on them. The first test calls the flight function alone with plain numbers. The others run
 * on the program's own window and shared state, setting a card's place and direction by hand so
 * that the next tick does what is to be checked.
 */
#include "greeting/cards.h"
#include "support.h"

#include <QTest>

#include <set>

namespace tests {
namespace {

using greeting::Flight;
using testing::ElementsAre;
using enum tables::Direction;

// With steps of 20, a card at 21 lands on 1 and flies on, while one at 20 lands on 0 and turns. In
// a corner the side decides: from (20, 20) UpLeft becomes UpRight, not DownLeft. In the last case
// the bottom is met away from the side while going DownLeft, and that ends the flight.
TEST(Flight, TurnsAtTheEdgesSideFirst)
{
    // A card of 100 by 100 in a window of 1000 by 800: the far limits are 900 and 700.
    const auto at = [](Twips left, Twips top, tables::Direction direction, bool ended = false) {
        return Flight{{left, top, 100, 100}, direction, ended};
    };
    const std::pair<Flight, Flight> cases[] = {
        {at(21, 21, UpLeft), at(1, 1, UpLeft)},
        {at(20, 300, UpLeft), at(0, 280, UpRight)},
        {at(300, 20, UpLeft), at(280, 0, DownLeft)},
        {at(20, 20, UpLeft), at(0, 0, UpRight)},
        {at(880, 20, UpRight), at(900, 0, UpLeft)},
        {at(300, 20, UpRight), at(320, 0, DownRight)},
        {at(879, 679, DownRight), at(899, 699, DownRight)},
        {at(880, 680, DownRight), at(900, 700, DownLeft)},
        {at(300, 680, DownRight), at(320, 700, UpRight)},
        {at(20, 680, DownLeft), at(0, 700, DownRight)},
        {at(300, 680, DownLeft), at(280, 700, UpLeft, true)},
    };
    for (const auto& [before, after] : cases)
        EXPECT_EQ(greeting::fly(before, 20, {1000, 800}), after) << before.place.left << ", " << before.place.top;
}

class Cards : public Program {
protected:
    // Looked up on each call, because a change of card alters ballno.
    PictureBox& card() { return form.picball[shared->ballno]; }

    // Puts the current card where its next step ends its flight, and takes that step.
    void changeCard()
    {
        // The top is already below the limit for the bottom edge, and 600 keeps the card off the
        // left side, which would otherwise be dealt with first.
        card().move({600, form.outerSize().height});
        shared->ballstate = DownLeft;
        tick();
    }

    void changeUntilCard(int number)
    {
        // Ends only when the number comes up, so it must be one that the cards reach.
        while (shared->ballno != number)
            changeCard();
    }

    double greetings() const
    {
        double sum = 0;
        for (const tables::prosopikorec& member : shared->prosopiko)
            sum += member.greeted;
        return sum;
    }
};

TEST_F(Cards, TheFirstIsOneOfElevenAndComesInOverTheCorner)
{
    const Place start = card().place();
    tick(5);
    EXPECT_EQ(card().place().corner(), (Point{start.left + 60, start.top + 20}));
    EXPECT_EQ(shared->ballstate, DownRight);

    std::set<int> firstCards;
    // If all eleven are equally likely, 300 runs miss one far less than once in a billion times.
    for (int run = 0; run < 300; ++run) {
        greeting::showFirstCard(greeting);
        firstCards.insert(shared->ballno);
    }
    EXPECT_THAT(firstCards, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10));
}

TEST_F(Cards, LeftAloneTheyAllComeRound)
{
    std::set<int> seen;
    // The limit on steps makes the test fail instead of running for ever if a card never comes.
    for (int step = 0; step < 500'000 && seen.size() < 29; ++step) {
        greeting::moveball(greeting);
        seen.insert(shared->ballno);
    }
    EXPECT_EQ(seen.size(), 29U);
    EXPECT_THAT(shownOf(form.picball), ElementsAre(shared->ballno));
    // Seeing 29 cards takes 28 changes. Each change greets one member, and the first card greets
    // nobody.
    EXPECT_EQ(greetings(), 28);
}

TEST_F(Cards, TheyTurnAtTheEdgeOfTheWindowAsItIsNow)
{
    const auto directionPastRestoredEdge = [this] {
        // Puts the card's right side at 15390 twips, which is 150 past the edge of the restored
        // window but still inside the maximised one.
        card().move({15240 - card().place().width + 150, 600});
        shared->ballstate = DownRight;
        tick();
        return shared->ballstate;
    };
    EXPECT_EQ(directionPastRestoredEdge(), DownRight);
    form.widget().showNormal();
    // The window system may resize the window later, so the test waits. 1016 pixels of 15 twips
    // are the 15240 used above.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.widget().width() == 1016; }));
    EXPECT_EQ(directionPastRestoredEdge(), DownLeft);
}

TEST_F(Cards, EveryThirdClearsTheStageButCard0LeavesThePanel)
{
    changeUntilCard(0);
    for (int change = 1; change <= 29; ++change) {
        // Starting from card 0, the changes bring cards 1 to 28, and the 29th brings 0 again.
        const int number = change % 29;
        // Shown again before each change, so that whatever is hidden afterwards was hidden by this
        // change.
        form.Picture5.show();
        form.Text4.show();
        form.Text7.show();
        changeCard();

        SCOPED_TRACE(number);
        EXPECT_THAT(shownOf(form.picball), ElementsAre(number));
        EXPECT_EQ(card().place().corner(), (Point{card().place().width, card().place().height}));
        // Card 3 hides the panel and card 4 leaves it. Card 0 leaves it too, although it clears
        // Text4 like the other multiples of three.
        EXPECT_EQ(form.Picture5.visible(), number == 0 || number % 3 != 0);
        EXPECT_EQ(openTexts(), (number % 3 == 0 ? std::vector{7} : std::vector{4, 7}));
    }
    EXPECT_EQ(card().place(), (Place{7380, 5085, 7380, 5085}));
}

TEST_F(Cards, TheFirstMemberOfStaffIsGreetedTwiceAsOftenAndTheLastNever)
{
    shared->prosopikocount = 4;
    for (int change = 0; change < 800; ++change)
        changeCard();
    // The first member expects half of the 800 changes and the third a quarter. The margin of 50
    // is more than three standard deviations, which are about 14 and 12, so chance seldom fails
    // the test.
    EXPECT_NEAR(shared->prosopiko[1].greeted, 400, 50);
    EXPECT_NEAR(shared->prosopiko[3].greeted, 200, 50);
    EXPECT_EQ(shared->prosopiko[4].greeted, 0);
}

TEST_F(Cards, TheLampHidesAndTheTrafficLightPauses)
{
    struct Step {
        const Image& icon;
        bool seen;
        bool moves;
    };
    // Putting out the lamp also stops the card. Lighting it again does not undo a pause made by
    // the traffic light, as the fifth step shows, and the last step sets the card moving while it
    // stays hidden.
    const Step steps[] = {
        {form.imglon, false, false}, {form.imgloff, true, true},    {form.Imggreen, true, false},
        {form.imglon, false, false}, {form.imgloff, true, false},   {form.Imgred, true, true},
        {form.imglon, false, false}, {form.Imggreen, false, false}, {form.Imgred, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(&step - steps);
        // Each step clicks an icon that the earlier steps must have brought into view.
        ASSERT_TRUE(step.icon.visible());
        click(step.icon);
        // Read after the click, so that only the tick can count as movement.
        const Place before = card().place();
        tick();
        EXPECT_EQ(card().visible(), step.seen);
        EXPECT_EQ(card().place() != before, step.moves);
    }
}

TEST_F(Cards, ShowingAfterAnUnseenChangeLeavesNoOldCardBehind)
{
    click(form.imglon);
    // These two clicks set the card moving again while the lamp is out, so that the change below
    // happens unseen.
    click(form.Imggreen);
    click(form.Imgred);
    changeCard();
    card().move({0, 0});
    click(form.imgloff);
    EXPECT_TRUE(form.imglon.visible());
    EXPECT_THAT(shownOf(form.picball), ElementsAre(shared->ballno));
}

TEST_F(Cards, OneThatLiesOverAnIconTakesItsClick)
{
    // Lays the card over the lamp's icon. Had the click reached the lamp, the card would now be
    // hidden.
    card().move({12000, 6000});
    click(form.imglon);
    EXPECT_TRUE(card().visible());
}

} // namespace
} // namespace tests
