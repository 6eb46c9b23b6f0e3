#pragma once

#include "greeting/form1.h"
#include "infowindows/info_windows.h"
#include "runtime/clock.h"
#include "runtime/random.h"
#include "tables/module1.h"

namespace greeting {

// The greeting window, and all that its handlers work on.
struct Greeting {
    tables::Module1& shared;
    infowindows::InfoWindows& windows;
    const Clock& clock;
    Random& random;
    Form1 form{};
};

// Lays the window out, builds the tables, picks the first card and binds every handler. Once, before it is shown.
void startUp(Greeting& greeting);

} // namespace greeting
