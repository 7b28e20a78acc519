#include "app/process/command_line.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace korvane::app {
namespace {

using Action = CommandLine::Action;

CommandLine parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/korvane");
    return parseCommandLine(arguments);
}

TEST(CommandLineTest, TakesItsOwnOptionsAndQtsAndRefusesTheRest) {
    struct Case {
        std::vector<std::string> arguments;
        CommandLine expected;
    };
    const std::vector<Case> cases = {
        {{}, {Action::run, ""}},
        {{"--help"}, {Action::printHelp, ""}},
        {{"-h"}, {Action::printHelp, ""}},
        {{"--version"}, {Action::printVersion, ""}},
        {{"--version", "--help"}, {Action::printVersion, ""}},
        // A relaunch in another language, and a language list that is no list (ignored later).
        {{"-AppleLanguages", "(de)"}, {Action::run, ""}},
        {{"-AppleLanguages", "de"}, {Action::run, ""}},
        {{"-AppleLanguages"},
         {Action::refuse, "-AppleLanguages needs a language list, as in \"(de)\""}},
        // Qt's options, with one dash or two, the value next or after '='.
        {{"-platform", "offscreen", "-reverse"}, {Action::run, ""}},
        {{"--platform", "xcb", "-display", ":1", "-session", "1a2b"}, {Action::run, ""}},
        {{"-style=fusion", "-qmljsdebugger=port:1234"}, {Action::run, ""}},
        {{"-platform"}, {Action::refuse, "option -platform needs a value"}},
        {{"--bogus"}, {Action::refuse, "unknown option --bogus"}},
        {{"--help", "--bogus"}, {Action::refuse, "unknown option --bogus"}},
        {{"-reverse=yes"}, {Action::refuse, "unknown option -reverse=yes"}},
        {{"notes.txt"}, {Action::refuse, "unexpected argument notes.txt"}},
        {{"-"}, {Action::refuse, "unexpected argument -"}},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const auto& argument : c.arguments)
            joined += argument + " ";
        EXPECT_EQ(parse(c.arguments), c.expected) << joined;
    }
}

TEST(CommandLineTest, AnswersHelpAndVersionOnStandardOutputAndRefusalsOnStandardError) {
    struct Case {
        std::vector<std::string> arguments;
        std::optional<int> exitCode;
        std::string out;
        std::string err;
    };
    const std::string usage = usageText("korvane");
    const std::vector<Case> cases = {
        {{"korvane"}, std::nullopt, "", ""},
        {{"/opt/bin/korvane", "--help"}, 0, usage, ""},
        {{"korvane", "--version"}, 0, versionText() + "\n", ""},
        {{"korvane", "--frobnicate"}, 2, "", "korvane: unknown option --frobnicate\n\n" + usage},
    };
    for (const auto& c : cases) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(answerCommandLine(c.arguments, out, err), c.exitCode) << c.arguments.back();
        EXPECT_EQ(out.str(), c.out) << c.arguments.back();
        EXPECT_EQ(err.str(), c.err) << c.arguments.back();
    }
    // The build fills in both version texts (a missing one reads as an em dash).
    EXPECT_EQ(versionText().find("\u2014"), std::string::npos) << versionText();
    EXPECT_NE(usage.find("--version"), std::string::npos);
    // The language a relaunch passes is taken but not offered: it is no option for a person.
    EXPECT_EQ(usage.find("AppleLanguages"), std::string::npos) << usage;
}

}  // namespace
}  // namespace korvane::app
