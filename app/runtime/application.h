#pragma once

#include <functional>
#include <memory>

class QCoreApplication;

namespace runtime {

// The toolkit, set up to look the same on every desktop. It must outlive every form.
class Application {
public:
    Application();
    ~Application();

private:
    // The toolkit is given a command line of our own making, so the user's has no effect.
    char m_name[17] = "holiday-greeting";
    char* m_argv[2] = {m_name, nullptr};
    int m_argc = 1;
    std::unique_ptr<QCoreApplication> m_toolkit;
};

// Runs the program and gives its exit status. If it throws, an error box says what failed.
int runReportingErrors(const std::function<void()>& program);

// Delivers events until endProgram(), or until a handler fails, whose error is then thrown from here.
void runEventLoop();

// Leaves the event loop without asking any window to close.
void endProgram();

using Handler = std::function<void()>;

// Runs a handler, if there is one. An error must not unwind through the toolkit, so it waits for runEventLoop().
void fire(const Handler& handler);

} // namespace runtime
