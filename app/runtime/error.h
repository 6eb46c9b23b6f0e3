#pragma once

#include <QString>

#include <stdexcept>

namespace runtime {

// A run-time error. Nothing recovers from one: it ends the program with an error box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
    {}
};

} // namespace runtime
