#include "app/settings_window/engine_models/engine_models_view_model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "assistant/claude/claude_code_config.h"
#include "core/scheduling/manual_scheduler.h"
#include "dictation/polish_models/polish_model_manager.h"
#include "platform/testing/temp_folder.h"
#include "settings/testing/settings_fixture.h"
#include "ui/testing/test_application.h"

namespace korvane {
namespace {

namespace fs = std::filesystem;

RemoteModel server(std::string host, std::int64_t port, std::optional<std::int64_t> window) {
    RemoteModel model;
    model.id = Uuid::random();
    model.name = "llama3.1";
    model.host = std::move(host);
    model.port = port;
    model.contextWindow = window;
    return model;
}

TEST(RemoteModelRowTest, AddressAndDetailOfEachKindOfEngine) {
    RemoteModel claude = server("", 0, 1'000'000);
    claude.kind = RemoteModelKind::claudeCode;
    RemoteModel claudeWithSettings = claude;
    ClaudeCodeConfig config;
    config.folder = "/home/ada/src/korvane";
    config.model = ClaudeCodeModel::sonnet5_5;
    claudeWithSettings.claude = config.toJson();
    RemoteModel unnamed = server("http://localhost", 11434, std::nullopt);
    unnamed.name = "";

    struct Case {
        const char* name;
        RemoteModel model;
        const char* address;
        const char* detail;
        const char* symbol;
    };
    const Case cases[] = {
        {"999 tokens", server("http://localhost", 11434, 999), "localhost:11434", "999 context",
         "network"},
        {"1000 tokens", server("http://localhost", 11434, 1000), "localhost:11434", "1k context",
         "network"},
        {"32768 tokens", server("http://localhost", 11434, 32768), "localhost:11434", "32k context",
         "network"},
        {"1048576 tokens", server("https://api.openai.com", 443, 1048576), "api.openai.com:443",
         "1M context", "network"},
        {"no window", server("http://localhost", 11434, std::nullopt), "localhost:11434", "",
         "network"},
        {"a port in the host text wins", server("http://10.0.0.5:8080", 11434, std::nullopt),
         "10.0.0.5:8080", "", "network"},
        {"claude code with its settings", claudeWithSettings, "korvane", "Claude Sonnet 5.5",
         "folder.badge.gearshape"},
        {"claude code without settings", claude, "", "1M context", "folder.badge.gearshape"},
        {"a new engine saved unchanged", unnamed, "localhost:11434", "", "network"},
    };
    for (const Case& c : cases) {
        const RemoteModelRowItem row = remoteModelRow(c.model);
        EXPECT_EQ(row.address, QString::fromUtf8(c.address)) << c.name;
        EXPECT_EQ(row.detail, QString::fromUtf8(c.detail)) << c.name;
        EXPECT_EQ(row.symbol, QString::fromUtf8(c.symbol)) << c.name;
    }
    EXPECT_EQ(remoteModelRow(unnamed).name, QString()) << "an empty name shows an empty line";
}

class EngineModelsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ui::testing::testApplication(); }

    void leftover(const std::string& name, std::size_t bytes) {
        const fs::path folder = temp.path() / "Korvane" / "PolishModels" / name;
        fs::create_directories(folder);
        std::ofstream(folder / "model.gguf") << std::string(bytes, 'x');
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    platform::testing::TempFolder temp;
    PolishModelManager polish{PolishModelManagerEnvironment{
        .mainQueue = harness.mainQueue,
        .defaults = settings.defaults(),
        .settings = settings,
        .applicationSupport = temp.path(),
        .hubBaseURL = "http://127.0.0.1:9/",
    }};
    std::vector<std::pair<RemoteModel, bool>> opened;
    EngineModelsViewModel page{settings, polish, [this](const RemoteModel& model, bool isNew) {
                                   opened.emplace_back(model, isNew);
                               }};
};

TEST_F(EngineModelsTest, AddOpensANewServerAndARowOpensItsEngine) {
    EXPECT_TRUE(page.remoteModels().isEmpty());
    page.addModel();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].second);
    EXPECT_EQ(opened[0].first.name, "");
    EXPECT_EQ(opened[0].first.host, "http://localhost");
    EXPECT_EQ(opened[0].first.port, 11434);
    EXPECT_EQ(opened[0].first.kind, RemoteModelKind::openAICompatible);

    int redraws = 0;
    QObject::connect(&page, &EngineModelsViewModel::changed, [&] { ++redraws; });
    const RemoteModel first = server("http://localhost", 11434, std::nullopt);
    const RemoteModel second = server("http://localhost", 1234, std::nullopt);
    settings.remoteModels.set({first, second});
    EXPECT_EQ(redraws, 1);
    ASSERT_EQ(page.remoteModels().size(), 2);
    page.editRemoteModel(1);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_FALSE(opened[1].second);
    EXPECT_EQ(opened[1].first.id, second.id);
    page.editRemoteModel(2);
    EXPECT_EQ(opened.size(), 2u);
}

// Each leftover is named by its folder, so that two rows of the same title tell apart.
TEST_F(EngineModelsTest, LeftoversShowTheirFolderAndSizeOnceAndGoWhenConfirmed) {
    leftover("gemma-3-old", 3'200'000);
    leftover("gemma-3-older", 1'500'000);
    polish.scanStrayInstalls();
    const auto strays = page.strays();
    ASSERT_EQ(strays.size(), 2);
    EXPECT_EQ(strays[0].name, QStringLiteral("gemma-3-old"));
    EXPECT_EQ(strays[1].name, QStringLiteral("gemma-3-older"));
    EXPECT_EQ(strays[0].reclaimTitle, QStringLiteral("Reclaim 3.2 MB")) << "largest first";
    EXPECT_EQ(strays[0].confirmMessage, QStringLiteral("This frees 3.2 MB of disk space."));
    page.deleteStray(0);
    EXPECT_FALSE(fs::exists(temp.path() / "Korvane" / "PolishModels" / "gemma-3-old"));
    ASSERT_EQ(page.strays().size(), 1);
    EXPECT_EQ(page.strays()[0].reclaimTitle, QStringLiteral("Reclaim 1.5 MB"));
}

}  // namespace
}  // namespace korvane
