#pragma once

#include "greeting/greeting.h"

// The picture cards, one at a time, drifting from edge to edge.
namespace greeting {

struct Flight {
    Place place;
    tables::Direction direction;
    bool ended = false; // the card has met the bottom edge on its way down and left

    bool operator==(const Flight&) const = default;
};

// One step on, and a turn if that meets an edge.
Flight fly(const Flight& flight, Twips step, Size window);

void showFirstCard(Greeting& greeting);
void moveball(Greeting& greeting);
void bindCardIcons(Greeting& greeting);

} // namespace greeting
