#pragma once

#include "greeting/greeting.h"

// All that changes by itself: the twinkling, the date panel and the card.
namespace greeting {

void tick(Greeting& greeting);

// The timer, and the clicks that freeze the twinkling and rub out a star.
void bindTick(Greeting& greeting);

} // namespace greeting
