#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "frame/Program.h"

namespace frame {

// The version the programs were built as, "0.1".
std::string_view Version();

// What the command line asks of the program.
struct CommandLineAnswer {
    std::optional<int> exitStatus;  // set: the program ends at once with it
    bool highContrast = false;      // --high-contrast: draw the window in black and white
};

// The few options a program answers before it opens its window:
// --version (one line), --help (a short paragraph); both end it with 0.
// --high-contrast (alone, or given more than once) starts it in the
// high-contrast look. Any other argument gives one line of usage on `err`
// and 2. With no arguments the program starts as always.
CommandLineAnswer AnswerCommandLine(const ProgramInfo& info, std::span<char* const> arguments,
                                    std::ostream& out, std::ostream& err);

}  // namespace frame
