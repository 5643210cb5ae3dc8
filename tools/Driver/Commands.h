// The driver's text protocol: one command a line, each answered by one line of JSON.
#pragma once

#include <string>

namespace Drive
{
class Driver;

// A frame has to have run. `quit` is answered by asking the application to quit.
std::string Execute(Driver& driver, const std::string& line);
} // namespace Drive
