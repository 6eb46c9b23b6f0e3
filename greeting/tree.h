#pragma once

#include "greeting/greeting.h"

// The bells of the tree picture, rung by the moving mouse.
namespace greeting {

void bindBells(Greeting& greeting);

} // namespace greeting
