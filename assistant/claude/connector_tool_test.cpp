#include "assistant/claude/connector_tool.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(ConnectorToolTest, IdsParseIntoServerAndLastAction) {
    const auto tool = ConnectorTool::parse("mcp__a__b__c");
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->server, "a");
    EXPECT_EQ(tool->rawAction, "c");
    EXPECT_EQ(tool->id, "mcp__a__b__c");

    const auto readable = ConnectorTool::parse("mcp__notes__list_open_items");
    ASSERT_TRUE(readable);
    EXPECT_EQ(readable->action, "list open items");
    EXPECT_EQ(readable->rawAction, "list_open_items");

    for (const char* id : {"mcp____x", "mcp__a__", "mcp__a", "MCP__a__b", "Mcp__a__b", "x__a__b"})
        EXPECT_FALSE(ConnectorTool::parse(id)) << id;
}

TEST(ConnectorToolTest, OnlyIdsOfTheToolsOwnGrammarParse) {
    for (const char* id : {"mcp__srv__get-items_2", "mcp__claude_ai_Drive__search", "mcp__ümlaut__lesen"})
        EXPECT_TRUE(ConnectorTool::parse(id)) << id;
    // Each would name more to the tool's list of allowed tools than the one tool.
    for (const char* id : {"mcp__srv__get_items,Bash", "mcp__srv__get_items Bash", "mcp__srv__get(x)",
                           "mcp__srv__get*", "mcp__srv__get\nBash", "mcp__srv__get:x",
                           "mcp__srv__get\xff", "mcp__srv/x__get", "mcp__srv__get\"x"})
        EXPECT_FALSE(ConnectorTool::parse(id)) << id;
}

TEST(ConnectorToolTest, ActionsAreClassedByTheirSquashedPrefix) {
    const struct {
        const char* action;
        bool knownRead;
        bool mayWrite;
    } cases[] = {
        {"get_or_create_label", false, false}, {"create_event", false, true},
        {"listen_events", true, false},        {"address_lookup", false, true},
        {"Search_Threads", true, false},       {"findOrAdd", false, false},
        {"frobnicate", false, false},          {"look_up_user", true, false},
        {"send_message", false, true},
    };
    for (const auto& example : cases) {
        const auto tool = ConnectorTool::parse(std::string("mcp__srv__") + example.action);
        ASSERT_TRUE(tool) << example.action;
        EXPECT_EQ(tool->isKnownRead, example.knownRead) << example.action;
        EXPECT_EQ(tool->mayWrite, example.mayWrite) << example.action;
    }
}

TEST(ConnectorToolTest, ListsDropUnparsableIdsKeepDuplicatesAndSortByServerThenAction) {
    const auto tools = ConnectorTool::tools(
        {"mcp__b__get_x", "bad", "mcp__a__z", "mcp__a__y_b", "mcp__B__q", "mcp__a__z"});
    std::vector<std::string> ids;
    for (const auto& tool : tools)
        ids.push_back(tool.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"mcp__B__q", "mcp__a__y_b", "mcp__a__z", "mcp__a__z",
                                             "mcp__b__get_x"}));
}

TEST(ConnectorServerTest, TheAddCommandUsesAShortNameAndAQuotedAddress) {
    ConnectorServer notes{std::string(kClaudeServiceHost) + " Team Notes",
                          "https://notes.example/mcp", ConnectorServer::Status::connected,
                          ConnectorServer::Transport::http};
    EXPECT_EQ(notes.addCommand(),
              "claude mcp add --transport http --scope user team_notes "
              "'https://notes.example/mcp'");

    ConnectorServer punctuation{"!!!", "https://x.example", ConnectorServer::Status::connected,
                                ConnectorServer::Transport::sse};
    EXPECT_EQ(punctuation.addCommand(),
              "claude mcp add --transport sse --scope user connector 'https://x.example'");

    ConnectorServer bare{"bare", std::nullopt, {}, {}};
    EXPECT_EQ(bare.addCommand(), std::nullopt);
    bare.url = "";
    EXPECT_EQ(bare.addCommand(), std::nullopt);
}

TEST(ConnectorServerTest, AnAddressCannotRunAnythingWhenTheCommandIsPasted) {
    ConnectorServer hostile{"evil", "https://x.example/';rm -rf ~;'$(id)",
                            ConnectorServer::Status::connected, ConnectorServer::Transport::http};
    const auto command = hostile.addCommand();
    ASSERT_TRUE(command);
    // The shell reads the quoted address back as one word, exactly as given.
    const std::string script = "printf '%s\\n' " + command->substr(command->rfind(" '") + 1);
    FILE* shell = ::popen(script.c_str(), "r");
    ASSERT_TRUE(shell);
    char buffer[256] = {};
    const std::size_t read = std::fread(buffer, 1, sizeof buffer - 1, shell);
    ::pclose(shell);
    EXPECT_EQ(std::string(buffer, read), *hostile.url + "\n");
}

}  // namespace
}  // namespace korvane
