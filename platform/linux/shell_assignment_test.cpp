#include "platform/linux/shell_assignment.h"

#include <gtest/gtest.h>

namespace korvane::platform {
namespace {

TEST(ShellAssignmentTest, ReadsLinesAsTheShellWould) {
    const ShellVariables variables{{"HOME", "/home/ada"}};
    struct Case {
        const char* line;
        std::optional<ShellAssignment> expected;
    };
    const Case cases[] = {
        {R"(XDG_DESKTOP_DIR="$HOME/Desktop")",
         ShellAssignment{"XDG_DESKTOP_DIR", "/home/ada/Desktop"}},
        {R"(XDG_MUSIC_DIR="${HOME}/My Music")",
         ShellAssignment{"XDG_MUSIC_DIR", "/home/ada/My Music"}},
        {R"(  export  A="x"  # trailing comment)", ShellAssignment{"A", "x"}},
        {R"(A = "spaced")", ShellAssignment{"A", "spaced"}},
        {R"(A='$HOME stays')", ShellAssignment{"A", "$HOME stays"}},
        {R"(A="a \"quoted\" \$HOME \\ \n")", ShellAssignment{"A", R"(a "quoted" $HOME \ \n)"}},
        {R"(A=plain\ word)", ShellAssignment{"A", "plain word"}},
        {R"(A="joined"'parts'$HOME)", ShellAssignment{"A", "joinedparts/home/ada"}},
        {R"(A=)", ShellAssignment{"A", ""}},
        {R"(A=#notacomment)", ShellAssignment{"A", "#notacomment"}},
        {R"(A="cost: $")", ShellAssignment{"A", "cost: $"}},
        {"A=\"crlf\"\r", ShellAssignment{"A", "crlf"}},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"# XDG_DESKTOP_DIR=\"$HOME/Desktop\"", std::nullopt},
        {R"(A="unterminated)", std::nullopt},
        {R"(A='unterminated)", std::nullopt},
        {R"(A="$UNKNOWN/x")", std::nullopt},
        {R"(A="${HOME")", std::nullopt},
        {R"(A=two words)", std::nullopt},
        {R"(1A="x")", std::nullopt},
        {R"(A "x")", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseShellAssignment(c.line, &variables), c.expected) << c.line;
    }
}

TEST(ShellAssignmentTest, WithoutVariablesDollarIsAnOrdinaryCharacter) {
    EXPECT_EQ(parseShellAssignment(R"(PRETTY_NAME="Debian $HOME")"),
              (ShellAssignment{"PRETTY_NAME", "Debian $HOME"}));
}

}  // namespace
}  // namespace korvane::platform
