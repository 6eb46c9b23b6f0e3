/*
 * Times three jobs on a complete instance of the program: making the tables, one tick, and filling
 * the world clock's list. Each goes through measure, which builds its own Program.
 */
#include "greeting/greeting.h"
#include "greeting/tick.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The program, started and on show. No event loop runs, so nothing is painted.
struct Program {
    Program()
    {
        greeting::startUp(greeting);
        greeting.form.show();
    }

    // The order matters: members are built from the top down, and the later ones take references
    // to those above.
    runtime::SystemClock clock;
    runtime::Random random{clock};
    std::unique_ptr<tables::Module1> shared = std::make_unique<tables::Module1>();
    infowindows::InfoWindows windows{*shared, clock};
    greeting::Greeting greeting{*shared, windows, clock, random};
};

void measure(benchmark::State& state, void (*work)(Program&))
{
    Program program;
    // Timing starts at the first KeepRunning, which leaves the setup out. All iterations share one
    // Program, so changes carry over.
    while (state.KeepRunning())
        work(program);
}

void maketables(Program& program)
{
    tables::maketables(*program.shared, [&] { program.windows.fillStaffList(); });
}

void tick(Program& program)
{
    greeting::tick(program.greeting);
}

void fillWorldClock(Program& program)
{
    program.windows.worldClock->fillwtimelist();
}

} // namespace

BENCHMARK_CAPTURE(measure, maketables, maketables)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(measure, tick, tick)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(measure, fillWorldClock, fillWorldClock)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // Qt reads this while the application object is built, so it has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const runtime::Application application;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
