/*
 * Makes the clock, random source, shared state and windows in the order in which the later ones
 * need the earlier, shows the greeting form, and runs the event loop until the program ends.
 */
#include "greeting/greeting.h"
#include "runtime/application.h"

#include <memory>

int main()
{
    const runtime::Application application;
    return runtime::runReportingErrors([] {
        const runtime::SystemClock clock;
        runtime::Random random(clock);
        const auto shared = std::make_unique<tables::Module1>();
        infowindows::InfoWindows windows(*shared, clock);
        greeting::Greeting greeting{*shared, windows, clock, random};

        greeting::startUp(greeting);
        greeting.form.show();
        runtime::runEventLoop();
    });
}
