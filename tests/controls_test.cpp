/*
 * Drives a small window of overlapping controls with synthetic mouse events and checks which of
 * them responds, then covers tooltips, cursors, scaling, list order and the timer. The fixture's
 * click handlers append a name to a shared list, which the tests read back. Places of controls are
 * in units of which fifteen make a pixel, while clicks are given in pixels. The timer test stands
 * apart and runs an event loop of its own.
 */
#include "support.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace tests {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// In pixels: the two images and the label overlap at 20, 20, and the panel covers all three from 30, 30 on.
class Controls : public testing::Test {
protected:
    // The label mute gets no handler, so that a click it swallows can be told from one that falls
    // through to the panel or the form.
    Controls()
    {
        log(form, "form");
        log(front, "front");
        log(back, "back");
        log(panel, "panel");
        form.show();
        settle();
    }

    void log(MouseTarget& target, const QString& name)
    {
        target.onClick = [this, name] { events << name; };
    }

    QStringList eventsOfClick(QPoint place, Qt::MouseButton button = Qt::LeftButton)
    {
        click(form, place, button);
        // Takes the list and leaves it empty, so the next click is judged on its own.
        return std::exchange(events, {});
    }

    // The part of the window that differs from its back colour.
    QRect inkOnForm()
    {
        const QImage image = form.widget().grab().toImage();
        QRect ink;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The fixture's controls end left of 200, the line being the last at 2400 / 15 =
                // 160, so what is measured is a label placed from 3000 / 15 = 200 on.
                if (x >= 200 && image.pixelColor(x, y) != lightYellow)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        return ink;
    }

    QStringList events;
    Form form{{.clientSize = {9000, 4500}}};
    Line line{form, {.from = {0, 0}, .to = {2400, 2400}}};
    // Declaration order is stacking order here: front is made before back and lies over it. In
    // pixels they cover 10 to 50 and 15 to 55.
    Image front{form, {.place = {150, 150, 600, 600}}};
    Image back{form, {.place = {225, 225, 600, 600}}};
    PictureBox panel{form, {.place = {450, 450, 1500, 1500}, .pointer = infowindows::hand, .tooltip = "panel"}};
    // Starts at about 30 + 40 = 70 pixels in the window and would reach 270, but the panel ends at
    // 130, so a click at 140, 80 misses both.
    Label mute{panel, {.place = {600, 600, 3000, 300}, .state = Label::Disabled}};
};

TEST_F(Controls, AClickGoesToTheFrontmostVisibleControlAndStopsThere)
{
    EXPECT_THAT(eventsOfClick({20, 20}), ElementsAre("front")) << "earlier lies in front";
    EXPECT_THAT(eventsOfClick({40, 40}), ElementsAre("panel")) << "windowed lies in front of drawn";
    EXPECT_THAT(eventsOfClick({30, 60}), ElementsAre("panel")) << "its border is the panel's";
    EXPECT_THAT(eventsOfClick({80, 80}), IsEmpty()) << "a control without a handler swallows it";
    EXPECT_THAT(eventsOfClick({140, 80}), ElementsAre("form")) << "a panel clips what it holds";
    EXPECT_THAT(eventsOfClick({5, 5}), ElementsAre("form")) << "a line takes none";
    EXPECT_THAT(eventsOfClick({20, 20}, Qt::RightButton), IsEmpty());
}

TEST_F(Controls, ShowingAControlKeepsItsPlaceInTheStack)
{
    front.hide();
    EXPECT_THAT(eventsOfClick({20, 20}), ElementsAre("back"));
    back.hide();
    front.show();
    back.show();
    EXPECT_THAT(eventsOfClick({20, 20}), ElementsAre("front"));
    EXPECT_THAT(eventsOfClick({40, 40}), ElementsAre("panel"));
}

TEST_F(Controls, TwoQuickClicksAreTwoAndADragOffIsNone)
{
    QWindow* window = form.widget().windowHandle();
    QTest::mouseDClick(window, Qt::LeftButton, {}, {20, 20});
    // The double click counts as two clicks; this third press is let go off the image and must add
    // nothing.
    QTest::mousePress(window, Qt::LeftButton, {}, {20, 20});
    QTest::mouseRelease(window, Qt::LeftButton, {}, {200, 200});
    EXPECT_THAT(events, ElementsAre("front", "front"));
}

TEST_F(Controls, MovesNeedNoButtonAndDoNotTravelUp)
{
    form.onMouseMove = [this] { events << "form"; };
    panel.onMouseMove = [this] { events << "panel"; };
    for (const QPoint place : {QPoint(40, 40), QPoint(80, 80), QPoint(20, 20), QPoint(200, 200)})
        moveMouse(form, place);
    // The label at 80, 80 and the image at 20, 20 have no move handler, and their moves must not
    // reach what lies behind them.
    EXPECT_THAT(events, ElementsAre("panel", "form"));
}

TEST_F(Controls, NeitherPointerNorTooltipIsInherited)
{
    const auto tooltipAt = [this](QPoint place) {
        QWidget* widget = form.widget().childAt(place);
        QHelpEvent request(QEvent::ToolTip, widget->mapFrom(&form.widget(), place), form.widget().mapToGlobal(place));
        QApplication::sendEvent(widget, &request);
        return QToolTip::text();
    };
    // The label is asked before a tooltip is up, because QToolTip::text() gives whatever is still
    // showing.
    EXPECT_EQ(tooltipAt({80, 80}), "");
    EXPECT_EQ(tooltipAt({40, 40}), "panel");
    EXPECT_EQ(mute.widget().cursor().shape(), Qt::ArrowCursor);

    const QCursor hand = form.widget().childAt(40, 40)->cursor();
    EXPECT_LE(hand.hotSpot().y(), 2) << "the hot spot is the fingertip";
    EXPECT_GT(hand.pixmap().toImage().pixelColor(hand.hotSpot()).alpha(), 0);
}

TEST_F(Controls, SmallStepsDoNotDrift)
{
    for (int step = 0; step < 300; ++step)
        front.move({front.place().left + 20, 150});
    // 150 + 300 * 20 = 6150, and 6150 / 15 = 410. A step is a pixel and a third, so rounding to
    // whole pixels at each move would end at 310.
    EXPECT_EQ(front.widget().x(), 410);
}

TEST_F(Controls, WordsThatOverflowAreDrawnJustSmallEnough)
{
    Label label{form, {.place = {3000, 300, 6000, 900}, .caption = "Επιστροφή....>", .font = {"Arial", 24}}};
    const QRect full = inkOnForm();
    label.setPlace({3000, 300, 1800, 900});
    const QRect fitted = inkOnForm();

    ASSERT_GT(full.width(), 180);
    // The narrowed label is 1800 / 15 = 120 pixels wide, and the words must fill more than nine
    // tenths of it.
    EXPECT_GT(fitted.width(), 108);
    // Clipped words would keep their height.
    EXPECT_NEAR(fitted.height(), full.height() * fitted.width() / static_cast<double>(full.width()), 2);
}

TEST_F(Controls, ASortedListIsInGreekAlphabeticalOrder)
{
    ListBox list{form, {.order = ListBox::Sorted}};
    // By code point Ώ comes before Α and Ϊ after Ω, so a plain comparison would put ΏΡΑ first and
    // ΤΑΪΒΑΝ after ΤΑΝΖΑΝΙΑ.
    const QStringList sorted{"ΑΓ. ΕΛΕΝΗ", "ΑΓΓΟΛΑ", "ΜΑΛΙ  9", "ΜΑΛΙΑ 1", "ΤΑΪΒΑΝ", "Ταϊτη", "ΤΑΝΖΑΝΙΑ", "ΏΡΑ"};
    for (const int index : {6, 3, 7, 0, 5, 2, 4, 1})
        list.addItem(sorted[index]);
    EXPECT_EQ(linesOf(list), sorted);
}

TEST(Timer, KeepsToTheShortestPeriodAndDoesNotCatchUpAfterAStall)
{
    Timer timer(std::chrono::milliseconds(1));
    QElapsedTimer sinceStall;
    int ticks = 0;
    timer.onTimer = [&] {
        if (++ticks == 1) {
            // The stall spans twelve periods of 16 ms; if they were made up for, the ten ticks
            // that follow would come in a burst, well under 8 * 16 = 128 ms.
            QTest::qSleep(200);
            sinceStall.start();
        } else if (ticks == 11) {
            endProgram();
        }
    };
    runEventLoop();
    // Of ten ticks the first is overdue and the second may follow soon; the others keep their distance.
    EXPECT_GE(sinceStall.elapsed(), 8 * 16);
}

} // namespace
} // namespace tests
