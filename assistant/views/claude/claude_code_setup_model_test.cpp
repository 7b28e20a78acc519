// The set-up of a Claude Code engine over an in-memory configuration, a simulated folder chooser
// and clipboard: what each control shows and writes, and which changes count as edits; and a
// copyable command row as drawn.

#include "assistant/views/claude/claude_code_setup_model.h"

#include <gtest/gtest.h>

#include <QQuickItem>
#include <fstream>

#include "core/testing/temp_folder.h"
#include "platform/sim/files/file_chooser_sim.h"
#include "platform/sim/input/pasteboard_sim.h"
#include "ui/testing/item_values.h"
#include "ui/testing/qml_scene.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;
using Connectors = ClaudeCodeSetupModel::Connectors;

class ClaudeCodeSetupModelTest : public ::testing::Test {
protected:
    ClaudeCodeSetupBinding binding() {
        return {[this] { return config; },
                [this](ClaudeCodeConfig changed) {
                    config = std::move(changed);
                    ++writes;
                },
                [this] { ++edits; }};
    }

    // The server row of `name`.
    ClaudeCodeServerRow server(const QString& name) const {
        for (const ClaudeCodeServerRow& row : model.servers()) {
            if (row.name == name)
                return row;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }
    bool toolAllowed(const QString& serverName, const QString& id) const {
        for (const ClaudeCodeToolRow& tool : server(serverName).tools) {
            if (tool.id == id)
                return tool.allowed;
        }
        ADD_FAILURE() << "no tool " << id.toStdString();
        return false;
    }

    testing::TempFolder root;
    ClaudeCodeConfig config;
    int writes = 0;
    int edits = 0;
    platform::FileChooserSim chooser;
    platform::PasteboardSim pasteboard;
    ClaudeCodeSetupModel model{binding(), chooser, pasteboard};
};

TEST_F(ClaudeCodeSetupModelTest, ModelEffortAndFolderAreEditsConnectorChoicesAreNot) {
    EXPECT_EQ(model.modelOptions(), (QStringList{"Claude Opus 5.5", "Claude Sonnet 5.5"}));
    EXPECT_EQ(model.effortOptions().size(), 5);
    EXPECT_EQ(edits, 0) << "showing the section is no edit";

    model.setModelIndex(1);
    EXPECT_EQ(config.model, ClaudeCodeModel::sonnet5_5);
    model.setModelIndex(1);
    model.setEffortIndex(4);
    EXPECT_EQ(config.effort, ClaudeCodeEffort::max);
    model.setEffortIndex(9);
    EXPECT_EQ(config.effort, ClaudeCodeEffort::max) << "no such effort";
    EXPECT_EQ(edits, 2) << "one per change, none for choosing the same again";

    config.discoveredConnectorTools = {"mcp__linear__list_issues"};
    model.setAccessIndex(1);
    EXPECT_EQ(config.connectorAccess, ConnectorAccess::readOnly);
    model.setServerEnabled("linear", false);
    model.setAccessIndex(0);
    model.setTool("mcp__linear__list_issues", true);
    model.allowAllReadOnly("linear");
    EXPECT_EQ(edits, 2) << "connector choices leave the health check standing";
    EXPECT_EQ(writes, 7);
}

TEST_F(ClaudeCodeSetupModelTest, TheFolderShowsWhetherItIsSetAndStillThere) {
    struct Case {
        const char* name;
        std::string folder;
        QString text;
        bool chosen, valid;
    };
    fs::create_directories(root.path() / "roadmap");
    std::ofstream(root.path() / "notes.txt") << "x";
    const std::vector<Case> cases{
        {"none", "", "None chosen", false, false},
        {"a folder", (root.path() / "roadmap").string(), "roadmap", true, true},
        {"deleted", (root.path() / "gone").string(), "gone", true, false},
        {"a file", (root.path() / "notes.txt").string(), "notes.txt", true, false},
        {"blanks", "   ", "", true, false},
    };
    for (const auto& item : cases) {
        config.folder = item.folder;
        EXPECT_EQ(model.folderText(), item.text) << item.name;
        EXPECT_EQ(model.folderChosen(), item.chosen) << item.name;
        EXPECT_EQ(model.folderValid(), item.valid) << item.name;
        EXPECT_EQ(model.folderPath().toStdString(), item.folder) << item.name;
    }
}

TEST_F(ClaudeCodeSetupModelTest, ChoosingAFolderAsksForOneFolderAndACancelChangesNothing) {
    model.chooseFolder();
    ASSERT_EQ(chooser.requests.size(), 1u);
    const auto& first = chooser.requests.front();
    EXPECT_FALSE(first.chooseFiles);
    EXPECT_TRUE(first.chooseFolders);
    EXPECT_FALSE(first.multipleSelection);
    EXPECT_EQ(first.prompt, "Choose");
    EXPECT_EQ(first.message, "Choose the project folder Claude should read.");
    EXPECT_EQ(first.startFolder, std::nullopt);
    chooser.answer({});
    EXPECT_EQ(edits, 0);
    EXPECT_EQ(writes, 0);

    const fs::path project = root.path() / "project";
    model.chooseFolder();
    chooser.answer({project});
    EXPECT_EQ(config.folder, project.string());
    model.chooseFolder();
    EXPECT_EQ(chooser.requests.back().startFolder, project);
    chooser.answer({project});
    EXPECT_EQ(edits, 2) << "the same folder chosen again is an edit too";

    // A chooser that answers after the section is gone changes nothing.
    auto gone = std::make_unique<ClaudeCodeSetupModel>(binding(), chooser, pasteboard);
    gone->chooseFolder();
    gone.reset();
    chooser.answer({root.path() / "elsewhere"});
    EXPECT_EQ(config.folder, project.string());
}

TEST_F(ClaudeCodeSetupModelTest, ServersListTheirToolsAndCounts) {
    config.discoveredConnectorTools = {"mcp__linear__list_issues",
                                       "mcp__github__merge_pr",
                                       "mcp__linear__create_issue",
                                       "mcp__github__search_code",
                                       "not-a-tool",
                                       "mcp__jira__create_ticket"};
    ASSERT_EQ(model.connectors(), Connectors::Tools);
    EXPECT_EQ(model.serverNames(), (std::vector<std::string>{"github", "jira", "linear"}));

    config.connectorAccess = ConnectorAccess::ticked;
    config.connectorGrants = {{"linear", "create_issue"}};
    EXPECT_EQ(server("linear").countText, "1 allowed");
    EXPECT_EQ(server("github").countText, "") << "no allowed tool: the name alone";
    const QList<ClaudeCodeToolRow> linearTools = server("linear").tools;
    ASSERT_EQ(linearTools.size(), 2);
    EXPECT_EQ(linearTools[0].action, "create issue");
    EXPECT_TRUE(linearTools[0].mayWrite);
    EXPECT_FALSE(linearTools[1].mayWrite);

    config.connectorAccess = ConnectorAccess::readOnly;
    config.disabledConnectorServers = {"github"};
    EXPECT_EQ(server("github").countText, "1 read-only");
    EXPECT_EQ(server("jira").countText, "0 read-only");
    EXPECT_FALSE(server("github").enabled);
    model.setServerEnabled("github", true);
    EXPECT_TRUE(config.disabledConnectorServers.empty());
    model.setServerEnabled("jira", false);
    EXPECT_EQ(config.disabledConnectorServers, (std::set<std::string>{"jira"}));
    EXPECT_NE(model.accessFooter().indexOf("Every read-only tool"), -1);
}

TEST_F(ClaudeCodeSetupModelTest, TickingAndUntickingToolsGrantsTheirActions) {
    config.connectorAccess = ConnectorAccess::ticked;
    config.discoveredConnectorTools = {"mcp__linear__list_issues", "mcp__linear__create_issue",
                                       "mcp__github__list_issues"};
    model.allowAllReadOnly("linear");
    EXPECT_EQ(config.connectorGrants, (std::set<ConnectorGrant>{{"linear", "list_issues"}}))
        << "only the read tool";
    EXPECT_TRUE(toolAllowed("linear", "mcp__linear__list_issues"));
    EXPECT_FALSE(toolAllowed("linear", "mcp__linear__create_issue"));

    model.setTool("mcp__github__list_issues", true);
    model.setTool("mcp__linear__create_issue", true);
    // A grant left from a server that is no longer found, of the same action.
    config.connectorGrants.insert({"linear-old", "list_issues"});
    config.connectorGrants.insert({"linear-old", "get_issue"});
    model.setTool("mcp__linear__list_issues", false);
    EXPECT_EQ(config.connectorGrants, (std::set<ConnectorGrant>{{"github", "list_issues"},
                                                                {"linear", "create_issue"},
                                                                {"linear-old", "get_issue"}}))
        << "the same action stays on another found server";
    EXPECT_FALSE(toolAllowed("linear", "mcp__linear__list_issues"));
    EXPECT_TRUE(toolAllowed("github", "mcp__github__list_issues"));
}

TEST_F(ClaudeCodeSetupModelTest, WithoutToolsTheServersSayWhatIsMissing) {
    EXPECT_EQ(model.connectors(), Connectors::NoneFound);

    config.discoveredConnectorServers = {
        {"linear", "https://mcp.linear.app/mcp", ConnectorServer::Status::connected,
         ConnectorServer::Transport::http},
        {"notion", "https://mcp.notion.com/mcp", ConnectorServer::Status::needsAuthentication,
         ConnectorServer::Transport::http}};
    EXPECT_EQ(model.connectors(), Connectors::WaitingForSignIn);
    EXPECT_EQ(model.waitingServers(), QStringList{"notion"});

    config.discoveredConnectorServers[1].status = ConnectorServer::Status::connected;
    config.discoveredConnectorServers.push_back({"files", std::nullopt,
                                                 ConnectorServer::Status::connected,
                                                 ConnectorServer::Transport::http});
    EXPECT_EQ(model.connectors(), Connectors::ConnectedWithoutTools);
    const auto connected = model.connectedServers();
    ASSERT_EQ(connected.size(), 3);
    EXPECT_EQ(connected[0].name, "linear");
    EXPECT_EQ(connected[0].command.toStdString(),
              *config.discoveredConnectorServers[0].addCommand());
    EXPECT_EQ(connected[2].command, "") << "no address, no command";

    model.copyCommand("claude mcp add --transport http linear 'https://mcp.linear.app/mcp'");
    EXPECT_EQ(pasteboard.types(), (std::vector<std::string>{"text/plain"}));
    EXPECT_EQ(pasteboard.data("text/plain"),
              "claude mcp add --transport http linear 'https://mcp.linear.app/mcp'");
}

// A command row: its line 3 points in from the top and bottom and 8 from the sides, on a fill
// with corners of 6, the label in a column 64 wide.
TEST(ClaudeCodeCommandRowViewTest, TheRowStandsAtItsInsetsOnItsRoundedFill) {
    ui::testing::testApplication();
    testing::QmlScene scene;
    ASSERT_EQ(scene.loadFile("qrc:/qt/qml/Korvane/Assistant/ClaudeCodeCommandRow.qml", {360, 60},
                             {{"label", "Homebrew"},
                              {"command", "brew install --cask claude-code"},
                              {"width", 360}}),
              "");
    QQuickItem* row = scene.root.get();
    auto* line = row->findChild<QQuickItem*>(QStringLiteral("commandLine"));
    auto* fill = row->findChild<QQuickItem*>(QStringLiteral("commandRowFill"));
    QQuickItem* label = line && !line->childItems().empty() ? line->childItems().front() : nullptr;
    using testing::valueOf;
    testing::expectItemValues({
        {"the row is 3 higher above and below than its line",
         [&] { return row->height() - valueOf(line, "implicitHeight").toDouble(); }, 6},
        {"its line stands 8 in from either side",
         [&] { return testing::placeIn(line, row).left(); }, 8},
        {"to the right too", [&] { return row->width() - testing::placeIn(line, row).right(); }, 8},
        {"its fill's corners are 6", [&] { return valueOf(fill, "radius"); }, 6},
        {"the label's column is 64 wide", [&] { return valueOf(label, "width"); }, 64},
    });
}

}  // namespace
}  // namespace korvane
