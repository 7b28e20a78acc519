#include "tools/apps/defaults_app_launcher_store.h"

#include <gtest/gtest.h>

#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using platform::DefaultsDomainSim;
using platform::PlistData;

PlistData dataOf(std::string_view text) {
    return PlistData(text.begin(), text.end());
}

std::string textAt(const DefaultsDomainSim& defaults, const char* key) {
    const auto data = defaults.dataFor(key);
    return data ? std::string(data->begin(), data->end()) : std::string();
}

TEST(DefaultsAppLauncherStoreTest, PinnedAppsRoundTripAndAnEmptyListRemovesTheKey) {
    DefaultsDomainSim defaults("test");
    UserDefaultsAppLauncherStore store(defaults);
    const std::vector<LauncherApp> apps{
        {"org.xfce.mousepad", "/usr/share/applications/org.xfce.mousepad.desktop", "Mousepad"},
        {std::nullopt, "/home/u/.local/share/applications/tool.desktop", "Tool"}};
    store.save(apps);
    EXPECT_EQ(UserDefaultsAppLauncherStore(defaults).load(), apps);
    // Without an id the record has exactly a path and a name.
    EXPECT_NE(
        textAt(defaults, UserDefaultsAppLauncherStore::kKey)
            .find(R"({"name":"Tool","path":"/home/u/.local/share/applications/tool.desktop"})"),
        std::string::npos);

    store.save({});
    EXPECT_FALSE(defaults.get(UserDefaultsAppLauncherStore::kKey));
    EXPECT_TRUE(store.load().empty());
}

TEST(DefaultsAppLauncherStoreTest, AValueThatDoesNotReadIsSetAsideBeforeTheNextSave) {
    const std::string stored[] = {R"({"not":"a list"})", R"([{"path":"/a"}])",
                                  R"([{"path":"/a","name":"A","bundleID":7}])", "\xff\xfe",
                                  R"([{"path":"/a","name":"A"}])" + std::string("\0[", 2)};
    for (const std::string& value : stored) {
        DefaultsDomainSim defaults("test");
        defaults.set(UserDefaultsAppLauncherStore::kKey, dataOf(value));
        UserDefaultsAppLauncherStore store(defaults);
        EXPECT_TRUE(store.load().empty()) << value;
        store.save({{"a", "/a.desktop", "A"}});
        EXPECT_EQ(textAt(defaults, UserDefaultsAppLauncherStore::kUnreadableKey), value);
        EXPECT_EQ(store.load().size(), 1u) << value;
    }
}

TEST(DefaultsAppLauncherStoreTest, AListThatCannotBeWrittenKeepsTheStoredOne) {
    DefaultsDomainSim defaults("test");
    UserDefaultsAppLauncherStore store(defaults);
    const std::vector<LauncherApp> kept{{"a", "/a.desktop", "A"}};
    store.save(kept);
    store.save({{"a", "/a.desktop", "A"}, {std::nullopt, "/b\xff.desktop", "B"}});
    EXPECT_EQ(store.load(), kept);
}

}  // namespace
}  // namespace korvane
