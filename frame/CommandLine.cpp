/*
 * Turns a program's arguments into a CommandLineAnswer before its window opens. Only --version or
 * --help given alone print to out and end with 0. Arguments made only of --high-contrast ask for
 * the black-and-white look. Anything else prints a translated usage line to err and ends with 2.
 */
#include "frame/CommandLine.h"

#include <algorithm>
#include <string>

#include "language/Catalog.h"

namespace frame {

namespace {
constexpr std::string_view Options = "[--high-contrast | --version | --help]";
}  // namespace

std::string_view Version() {
    return KORVANDA_VERSION;
}

CommandLineAnswer AnswerCommandLine(const ProgramInfo& info, std::span<char* const> arguments,
                                    std::ostream& out, std::ostream& err) {
    // Only the program name was given, so the answer is empty and the program starts normally.
    if (arguments.size() <= 1) return {};
    const auto given = arguments.subspan(1);
    const std::string_view option = given.front();
    if (given.size() == 1 && option == "--version") {
        out << info.name << ' ' << Version() << '\n';
        return {0};
    }
    if (given.size() == 1 && option == "--help") {
        out << "Usage: " << info.name << ' ' << Options << '\n'
            << info.summary << '\n'
            << "--high-contrast draws the window in black and white, as does a\n"
            << "GTK_THEME ending in :HighContrast or the desktop's high-contrast\n"
            << "setting. It reads no other options.\n"
            << "The window remembers its place in ~/.config/korvanda/" << info.settingsFile << ".\n";
        return {0};
    }
    // Reached also when --version or --help come with other arguments. Those then fail here:
    // "--help --version" gives the usage line and 2.
    if (std::all_of(given.begin(), given.end(),
                    [](const char* a) { return std::string_view(a) == "--high-contrast"; }))
        return {std::nullopt, true};
    err << language::Tr("usage:") << ' ' << info.name << ' ' << Options << '\n';
    return {2};
}

}  // namespace frame
