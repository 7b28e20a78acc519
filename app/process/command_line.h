#pragma once

// The program's command line, read before anything starts. The program takes:
//   --help (or -h)        prints the usage and exits with 0;
//   --version             prints "Korvane <version> (<build>)" and exits with 0;
//   -AppleLanguages "(CODE)"   the interface language of a relaunched copy (launch_language.h),
//                         taken but left out of the usage, since only a relaunch passes it;
// and Qt's own options, which the application object reads afterwards: -platform, -display,
// -style, -session and the others Qt documents for QGuiApplication and QApplication, with their
// value as the next argument or after '=', and with one dash or two. Any other argument prints
// the usage and an error line and exits with 2.
//
// Plain functions; any thread.

#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace korvane::app {

struct CommandLine {
    enum class Action { run, printHelp, printVersion, refuse };
    Action action = Action::run;
    // For refuse: what was wrong, in a sentence ("unknown option --bogus").
    std::string problem;

    bool operator==(const CommandLine&) const = default;
};

// Reads `arguments` (the program's name first).
CommandLine parseCommandLine(std::span<const std::string> arguments);

// The usage text, naming the program as `programName`.
std::string usageText(std::string_view programName);
// "Korvane 0.1.0 (1)".
std::string versionText();

// Answers --help, --version and a refused command line on `out` and `err`; the exit code when the
// program is not to start, none when it is.
std::optional<int> answerCommandLine(std::span<const std::string> arguments, std::ostream& out,
                                     std::ostream& err);

}  // namespace korvane::app
