#include "support.h"

namespace tests {
namespace {

// The screen just after a curtain of one colour has been taken off a widget.
QImage uncovered(const QWidget& widget, const QColor& colour)
{
    QWidget& window = *widget.window();
    QWidget curtain(&window);
    curtain.setPalette(QPalette(colour, colour));
    curtain.setAutoFillBackground(true);
    curtain.setGeometry({widget.mapTo(&window, QPoint()), widget.size()});
    curtain.show();
    EXPECT_EQ(onScreen(curtain).pixel(10, 10), colour.rgb());
    curtain.hide();
    return onScreen(window);
}

// A pixel that nothing paints keeps the curtain's colour.
bool isPaintedWhole(const auto& formOrControl)
{
    return uncovered(formOrControl.widget(), black) == uncovered(formOrControl.widget(), white);
}

// These also run at fractional scales, where the edges of controls fall between the dots of the screen.
class Scaling : public Program {
protected:
    Scaling() { hideCard(); }
};

TEST_F(Scaling, ThePanelsAndAlbumsArePaintedWhole)
{
    EXPECT_TRUE(isPaintedWhole(form));
    EXPECT_TRUE(isPaintedWhole(form.Picture1));
    EXPECT_TRUE(isPaintedWhole(form.Picture5));
    click(form.Picture5);
    EXPECT_TRUE(isPaintedWhole(form.Picture2)) << "with the hymn";
    click(form.Imgcalada[0]);
    EXPECT_TRUE(isPaintedWhole(form.Picture3));
    for (PictureBox& bauble : form.Picntrin)
        bauble.show();
    EXPECT_TRUE(isPaintedWhole(form.Picture2)) << "with the tree and the baubles";

    click(form.imgcorvadi);
    EXPECT_TRUE(isPaintedWhole(*windows.paloria)) << "page 1";
    click(windows.paloria->Picture1);
    EXPECT_TRUE(isPaintedWhole(*windows.paloria)) << "page 2";
    click(form.imgdunvek);
    EXPECT_TRUE(isPaintedWhole(*windows.belgium));
}

TEST_F(Scaling, ACardIsPaintedWholeWhereverItIs)
{
    click(form.Picture5);
    for (int number = 0; number <= shared->ballmax; ++number) {
        PictureBox& card = form.picball[number];
        card.show();
        // At scales in quarters the rounding repeats every four pixels, but halves go the other way below zero.
        for (const Twips corner : {-30.0F, -15.0F, 0.0F, 15.0F, 30.0F, 45.0F}) {
            card.move({corner, corner});
            EXPECT_TRUE(isPaintedWhole(card)) << "card " << number << " at " << corner;
        }
        card.hide();
    }
}

} // namespace
} // namespace tests
