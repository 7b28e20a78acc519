#include "settings/engines/remote_model_list_setting.h"

#include <gtest/gtest.h>

#include "core/json/json.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/testing/settings_fixture.h"

namespace korvane {
namespace {

using testing::bytesForTest;
using testing::SettingsHarness;

constexpr std::string_view kFirstModelId = "0F8FAD5B-D9CB-469F-A165-70867728950E";
constexpr std::string_view kSecondModelId = "7C9E6679-7425-40DE-944B-E07FC1F90AE7";
constexpr std::string_view kAdded = "16FD2706-8BAF-433B-82EB-8C7FADA847DA";

nlohmann::json storedList(SettingsHarness& harness) {
    const auto value = harness.stored("remoteModels");
    EXPECT_TRUE(value);
    const auto* bytes = value ? value->as<platform::PlistData>() : nullptr;
    EXPECT_NE(bytes, nullptr);
    if (!bytes)
        return {};
    return *parseJson(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

TEST(RemoteModelListSetting, AnUnreadableEntryNeitherEmptiesTheListNorIsLostOnWrite) {
    const nlohmann::json future = {{"id", "not-a-uuid"},
                                   {"name", "From a later version"},
                                   {"kind", "geminiCLI"},
                                   {"extra", {1, 2}}};
    const nlohmann::json stored = nlohmann::json::array({
        {{"id", kFirstModelId}, {"name", "Ollama"}, {"host", "http://localhost"}, {"port", 11434}},
        future,
        {{"id", kSecondModelId},
         {"name", "Agent"},
         {"kind", "claudeCode"},
         {"claude", {{"folder", "/"}}}},
    });
    SettingsHarness harness({{"remoteModels", bytesForTest(dumpJson(stored))}});
    AppSettings& settings = harness.load();
    ASSERT_EQ(settings.remoteModels.get().size(), 2u);
    EXPECT_EQ(settings.remoteModels.get()[0].name, "Ollama");
    EXPECT_EQ(settings.remoteModels.get()[1].kind, RemoteModelKind::claudeCode);
    EXPECT_EQ(settings.remoteModels.unreadableEntries(), std::vector{future});
    EXPECT_TRUE(harness.writes().empty()) << "loading writes nothing";

    RemoteModel added;
    added.id = *Uuid::parse(kAdded);
    added.name = "LM Studio";
    saveRemoteModel(settings, added);
    const auto written = storedList(harness);
    ASSERT_EQ(written.size(), 4u);
    EXPECT_EQ(written[2]["id"], kAdded);
    EXPECT_EQ(written[3], future) << "written back unchanged, after the readable entries";

    // The next start reads the same engines and still keeps the unreadable one.
    const platform::PlistValue again = *harness.stored("remoteModels");
    SettingsHarness reloaded({{"remoteModels", again}});
    AppSettings& next = reloaded.load();
    EXPECT_EQ(next.remoteModels.get().size(), 3u);
    EXPECT_EQ(next.remoteModels.unreadableEntries(), std::vector{future});
}

TEST(RemoteModelListSetting, AValueThatIsNoListIsKeptAsideBeforeTheFirstWrite) {
    for (const char* text : {"not json", R"({"id":"0F8FAD5B-D9CB-469F-A165-70867728950E"})"}) {
        SettingsHarness harness({{"remoteModels", bytesForTest(text)}});
        AppSettings& settings = harness.load();
        EXPECT_TRUE(settings.remoteModels.get().empty()) << text;
        saveRemoteModel(settings, RemoteModel{});
        const auto aside = harness.stored("remoteModels.unreadable");
        ASSERT_TRUE(aside) << text;
        EXPECT_EQ(*aside, platform::PlistValue(bytesForTest(text)));
        EXPECT_EQ(storedList(harness).size(), 1u);
    }
}

}  // namespace
}  // namespace korvane
