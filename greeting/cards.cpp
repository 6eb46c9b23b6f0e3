#include "greeting/cards.h"

#include "greeting/carols.h"

#include <algorithm>

namespace greeting {
namespace {

using tables::Direction;
using enum tables::Direction;

constexpr int openingCards = 11;

Direction directionOf(bool leftwards, bool upwards)
{
    if (upwards)
        return leftwards ? UpLeft : UpRight;
    return leftwards ? DownLeft : DownRight;
}

// Record 1 takes the draws of 0 as well as its own, and the last record none.
void greetSomeone(tables::Module1& shared, Random& random)
{
    random.reseed();
    shared.pickno = std::max(random.below(shared.prosopikocount), 1);
    shared.prosopiko[shared.pickno].greeted += 1;
}

// Every third card clears the stage, but card 0 leaves the introduction or closing page up.
void changeCard(Greeting& greeting)
{
    Form1& form = greeting.form;
    tables::Module1& shared = greeting.shared;

    form.picball[shared.ballno].hide();
    if (++shared.ballno % 3 == 0)
        form.Picture5.hide();
    const int newball = shared.ballno > shared.ballmax ? 0 : shared.ballno;
    shared.ballno = newball;

    PictureBox& card = form.picball[newball];
    card.move({card.place().width, card.place().height});
    card.show();
    if (newball % 3 == 0)
        closeCarols(form);
    greetSomeone(shared, greeting.random);
}

void swapIcons(Image& hidden, Image& shown)
{
    hidden.hide();
    shown.show();
}

} // namespace

Flight fly(const Flight& flight, Twips step, Size window)
{
    const bool leftwards = flight.direction == UpLeft || flight.direction == DownLeft;
    const bool upwards = flight.direction == UpLeft || flight.direction == UpRight;
    Place place = flight.place;
    place.left += leftwards ? -step : step;
    place.top += upwards ? -step : step;

    // In a corner the side comes first; the top or bottom is met on a later step.
    if (leftwards ? place.left <= 0 : window.width - place.width <= place.left)
        return {place, directionOf(!leftwards, upwards)};
    if (upwards ? place.top <= 0 : window.height - place.height <= place.top)
        return {place, directionOf(leftwards, !upwards), flight.direction == DownLeft};
    return {place, flight.direction};
}

void showFirstCard(Greeting& greeting)
{
    tables::Module1& shared = greeting.shared;
    greeting.random.reseed();
    shared.ballno = greeting.random.below(openingCards);
    shared.ballmax = decltype(Form1::picball)::count - 1;
    shared.ballstate = UpLeft;
    shared.ballstep = 20;
    shared.ballrun = true;
    greeting.form.picball[shared.ballno].show();
    greeting.form.imgloff.hide();
    greeting.random.reseed();
}

// The edges are the window's outer ones, so a card runs a little out of sight at the right and the bottom.
void moveball(Greeting& greeting)
{
    tables::Module1& shared = greeting.shared;
    if (!shared.ballrun)
        return;

    PictureBox& card = greeting.form.picball[shared.ballno];
    const Flight next = fly({card.place(), shared.ballstate}, shared.ballstep, greeting.form.outerSize());
    card.move(next.place.corner());
    shared.ballstate = next.direction;
    if (next.ended)
        changeCard(greeting);
}

void bindCardIcons(Greeting& greeting)
{
    Form1& form = greeting.form;
    tables::Module1& shared = greeting.shared;

    form.imglon.onClick = [&] {
        form.picball[shared.ballno].hide();
        shared.ballrun = false;
        swapIcons(form.imglon, form.imgloff);
    };
    // Resuming sets even a hidden card going, so the current card need not be the one that was hidden.
    form.imgloff.onClick = [&] {
        form.picball[shared.ballno].show();
        shared.ballrun = form.Imggreen.visible();
        swapIcons(form.imgloff, form.imglon);
    };
    form.Imggreen.onClick = [&] {
        shared.ballrun = false;
        swapIcons(form.Imggreen, form.Imgred);
    };
    form.Imgred.onClick = [&] {
        shared.ballrun = true;
        swapIcons(form.Imgred, form.Imggreen);
    };
}

} // namespace greeting
