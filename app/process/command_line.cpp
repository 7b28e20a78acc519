#include "app/process/command_line.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <ostream>

#include "app/process/app_language.h"
#include "app/process/bundle_info.h"

namespace korvane::app {
namespace {

// Qt's options that take a value (the next argument, or after '=').
constexpr std::array<std::string_view, 14> kQtValueOptions = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "name",          "title",
};
// Qt's options that stand alone.
constexpr std::array<std::string_view, 6> kQtFlagOptions = {
    "reverse", "widgetcount", "nograb", "dograb", "sync", "testability",
};

bool contains(std::span<const std::string_view> names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLine refuse(std::string problem) {
    return {CommandLine::Action::refuse, std::move(problem)};
}

}  // namespace

CommandLine parseCommandLine(std::span<const std::string> arguments) {
    CommandLine line;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--help" || argument == "-h" || argument == "-help") {
            // The first of --help and --version wins; a later unknown option still refuses.
            if (line.action == CommandLine::Action::run)
                line.action = CommandLine::Action::printHelp;
            continue;
        }
        if (argument == "--version" || argument == "-version") {
            if (line.action == CommandLine::Action::run)
                line.action = CommandLine::Action::printVersion;
            continue;
        }
        if (argument == AppLanguage::kLanguageArgument) {
            if (i + 1 == arguments.size())
                return refuse(std::string(argument) + " needs a language list, as in \"(de)\"");
            ++i;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-')
            return refuse("unexpected argument " + std::string(argument));
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        const auto equals = name.find('=');
        const bool hasValue = equals != std::string_view::npos;
        name = name.substr(0, equals);
        if (name == "qmljsdebugger" && hasValue)
            continue;
        if (contains(kQtValueOptions, name)) {
            if (!hasValue && ++i == arguments.size())
                return refuse("option " + std::string(argument) + " needs a value");
            continue;
        }
        if (contains(kQtFlagOptions, name) && !hasValue)
            continue;
        return refuse("unknown option " + std::string(argument));
    }
    return line;
}

std::string usageText(std::string_view programName) {
    const std::string name(programName);
    return "Usage: " + name +
           " [options]\n"
           "Dictation into any application, the island at the top of the screen, and an "
           "assistant.\n"
           "\n"
           "Options:\n"
           "  -h, --help                 Show this help and exit.\n"
           "      --version              Show the version and exit.\n"
           "\n"
           "Qt's own options are taken as well: -platform NAME, -display NAME, -style NAME,\n"
           "-session ID, -reverse and the others of Qt's documentation.\n";
}

std::string versionText() {
    const Bundle& bundle = Bundle::main();
    return "Korvane " + bundleShortVersion(bundle) + " (" + bundleBuildVersion(bundle) + ")";
}

std::optional<int> answerCommandLine(std::span<const std::string> arguments, std::ostream& out,
                                     std::ostream& err) {
    const std::string programName =
        arguments.empty() ? std::string("korvane")
                          : std::filesystem::path(arguments.front()).filename().string();
    const CommandLine line = parseCommandLine(arguments);
    switch (line.action) {
        case CommandLine::Action::run:
            return std::nullopt;
        case CommandLine::Action::printHelp:
            out << usageText(programName) << std::flush;
            return 0;
        case CommandLine::Action::printVersion:
            out << versionText() << '\n' << std::flush;
            return 0;
        case CommandLine::Action::refuse:
            err << programName << ": " << line.problem << "\n\n"
                << usageText(programName) << std::flush;
            return 2;
    }
    return std::nullopt;
}

}  // namespace korvane::app
