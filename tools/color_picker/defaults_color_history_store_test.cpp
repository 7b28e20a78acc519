#include "tools/color_picker/defaults_color_history_store.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// 2026-01-01 00:00:00 UTC, stored as seconds since 1 January 2001.
const WallTime kPickDay = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};

platform::PlistData dataOf(const std::string& text) {
    return platform::PlistData(text.begin(), text.end());
}

TEST(DefaultsColorHistoryStoreTest, TheListRoundTripsAndAnEmptyOneRemovesTheKey) {
    platform::DefaultsDomainSim defaults("app.korvane.Korvane");
    DefaultsColorHistoryStore store(defaults);
    const std::vector<PickedColor> colors = {
        {Uuid::random(), kPickDay + 250ms, true, {1.05, -0.02, 0.3}},
        {Uuid::random(), kPickDay, false, {0.2, 0.4, 0.6}},
    };
    store.save(colors);
    EXPECT_EQ(store.load(), colors);
    const std::string json = *DefaultsColorHistoryStore::encode(colors);
    EXPECT_NE(json.find("\"id\":\"" + colors[0].id.toString() + "\""), std::string::npos);
    EXPECT_NE(json.find("788918400.25"), std::string::npos) << json;

    store.save({});
    EXPECT_FALSE(defaults.get(DefaultsColorHistoryStore::kKey));
    EXPECT_TRUE(store.load().empty());
}

TEST(DefaultsColorHistoryStoreTest, StoredValuesThatDoNotDecodeReadAsEmpty) {
    const std::string entry =
        R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","color":{"red":1,"green":0,"blue":0},)";
    const char* undecodable[] = {
        "",
        "not json",
        "{}",
        "[1]",
        "[{}]",
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","color":{"red":1,"green":0,"blue":0},"date":5}])",
        R"([{"id":"not a uuid","color":{"red":1,"green":0,"blue":0},"date":5,"isPinned":false}])",
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","color":{"red":1,"blue":0},"date":5,"isPinned":false}])",
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","color":{"red":1,"green":0,"blue":0},"date":"5","isPinned":false}])",
    };
    for (const char* json : undecodable)
        EXPECT_FALSE(DefaultsColorHistoryStore::decode(json)) << json;
    EXPECT_FALSE(DefaultsColorHistoryStore::decode("[" + entry + R"("date":5,"isPinned":false}])" +
                                                   std::string("\0trailing", 9)))
        << "bytes after a NUL";

    platform::DefaultsDomainSim defaults("app.korvane.Korvane");
    DefaultsColorHistoryStore store(defaults);
    defaults.set(DefaultsColorHistoryStore::kKey, "a text, not data");
    EXPECT_TRUE(store.load().empty());
    defaults.set(DefaultsColorHistoryStore::kKey, dataOf("[" + entry + R"("date":5}])"));
    EXPECT_TRUE(store.load().empty()) << "an entry without isPinned";
    defaults.set(DefaultsColorHistoryStore::kKey,
                 dataOf("[" + entry + R"("date":5,"isPinned":true}])"));
    ASSERT_EQ(store.load().size(), 1u);
    EXPECT_TRUE(store.load()[0].isPinned);
}

TEST(DefaultsColorHistoryStoreTest, AHugeStoredComponentIsLeftOutAndTheRestKept) {
    platform::DefaultsDomainSim defaults("app.korvane.Korvane");
    DefaultsColorHistoryStore store(defaults);
    const std::string json =
        R"([{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","color":{"red":1e300,"green":0,"blue":0},"date":5,"isPinned":true},)"
        R"({"id":"7F9619FF-8B86-D011-B42D-00C04FC964FF","color":{"red":0.5,"green":0,"blue":0},"date":5,"isPinned":false}])";
    defaults.set(DefaultsColorHistoryStore::kKey, dataOf(json));
    const std::vector<PickedColor> loaded = store.load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].color, (ColorValue{0.5, 0, 0}));
}

TEST(DefaultsColorHistoryStoreTest, AListThatCannotBeWrittenKeepsWhatIsStored) {
    platform::DefaultsDomainSim defaults("app.korvane.Korvane");
    DefaultsColorHistoryStore store(defaults);
    const std::vector<PickedColor> pinned = {{Uuid::random(), kPickDay, true, {0.2, 0.4, 0.6}}};
    store.save(pinned);
    std::vector<PickedColor> broken = pinned;
    broken.insert(
        broken.begin(),
        PickedColor{
            Uuid::random(), kPickDay, false, {std::numeric_limits<double>::quiet_NaN(), 0, 0}});
    store.save(broken);
    EXPECT_EQ(store.load(), pinned);
}

}  // namespace
}  // namespace korvane
