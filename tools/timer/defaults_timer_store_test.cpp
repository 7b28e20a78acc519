#include "tools/timer/defaults_timer_store.h"

#include <gtest/gtest.h>

#include "platform/sim/files/defaults_store_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;

// 2026-01-01 00:00:00 UTC, stored as seconds since 1 January 2001.
const WallTime kNewYear = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1};
constexpr double kNewYearStored = 788918400;

TEST(DefaultsTimerStore, CountdownsRoundTripInTheirStoredJson) {
    const Countdown countdowns[] = {
        {300, 360, Countdown::Running{kNewYear + 1500ms}},
        {60, 60, Countdown::Paused{12.25}},
        {90, 90, Countdown::Finished{kNewYear}},
    };
    platform::DefaultsDomainSim defaults("app.korvane.Korvane");
    DefaultsTimerStore store(defaults);
    for (const Countdown& countdown : countdowns) {
        store.setCountdown(countdown);
        EXPECT_EQ(store.countdown(), countdown);
    }
    EXPECT_EQ(DefaultsTimerStore::decodeCountdown(
                  R"({"asked":5,"length":5,"phase":{"finished":{"endedAt":788918400}}})"),
              (Countdown{5, 5, Countdown::Finished{kNewYear}}));
    EXPECT_NE(DefaultsTimerStore::encodeCountdown({5, 5, Countdown::Running{kNewYear}})
                  .find(std::to_string(static_cast<long>(kNewYearStored))),
              std::string::npos);
    store.setCountdown(std::nullopt);
    EXPECT_FALSE(defaults.get("islandTimerCountdown"));
}

TEST(DefaultsTimerStore, ACountdownReadsPastValuesItDoesNotKnowHoweverDeep) {
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    std::string deepObject;
    for (int i = 0; i < 50'000; ++i)
        deepObject += R"({"a":)";
    deepObject += "{}" + std::string(50'000, '}');
    const std::string stored[] = {
        R"({"asked":60,"note":)" + deep + R"(,"length":60,"phase":{"paused":{"remaining":12.25}}})",
        R"({"asked":60,"length":60,"phase":{"paused":{"remaining":12.25,"why":)" + deep + "}}}",
        R"({"asked":60,"length":60,"phase":{"paused":{"remaining":12.25}},"x":)" + deepObject +
            "}",
    };
    for (const std::string& json : stored) {
        EXPECT_EQ(DefaultsTimerStore::decodeCountdown(json),
                  (Countdown{60, 60, Countdown::Paused{12.25}}))
            << json.substr(0, 80);
    }
    // Under a key it reads, the same value is damage.
    EXPECT_FALSE(DefaultsTimerStore::decodeCountdown(
        R"({"asked":)" + deep + R"(,"length":60,"phase":{"paused":{"remaining":12.25}}})"));
}

TEST(DefaultsTimerStore, ValuesOfTheWrongShapeReadAsAbsent) {
    const char* undecodable[] = {
        "",
        "not json",
        "[]",
        R"({"asked":5,"length":5})",
        R"({"asked":5,"length":5,"phase":{"running":{}}})",
        R"({"asked":5,"length":5,"phase":{"running":{"endsAt":1},"paused":{"remaining":1}}})",
        R"({"asked":"5","length":5,"phase":{"paused":{"remaining":1}}})",
        R"({"asked":5,"length":5,"phase":{"stopped":{"at":1}}})",
    };
    for (const char* json : undecodable)
        EXPECT_FALSE(DefaultsTimerStore::decodeCountdown(json)) << json;
    // A whole countdown with bytes after a NUL is damage, not the countdown before it.
    EXPECT_FALSE(DefaultsTimerStore::decodeCountdown(
        R"({"asked":5,"length":5,"phase":{"finished":{"endedAt":788918400}}})" +
        std::string("\0trailing", 9)));

    platform::DefaultsDomainSim defaults("app.korvane.Korvane");
    DefaultsTimerStore store(defaults);
    defaults.set("islandTimerLastLength", "300");
    defaults.set("islandTimerRecents", platform::PlistArray{420.0, "90"});
    defaults.set("islandTimerCountdown", "a text, not data");
    EXPECT_FALSE(store.lastLength());
    EXPECT_TRUE(store.recents().empty());
    EXPECT_FALSE(store.countdown());
    defaults.set("islandTimerLastLength", 420);  // whole numbers written by hand
    defaults.set("islandTimerRecents", platform::PlistArray{420.0, 90});
    EXPECT_EQ(store.lastLength(), 420);
    EXPECT_EQ(store.recents(), (std::vector<double>{420, 90}));
}

}  // namespace
}  // namespace korvane
