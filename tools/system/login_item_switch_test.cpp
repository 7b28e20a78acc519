#include "tools/system/login_item_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/testing/log_capture.h"
#include "platform/sim/system/login_item_sim.h"

namespace korvane {
namespace {

using platform::LoginItemStatus;

TEST(LoginItemSwitchTest, EachStatusAndWishMakesOnlyTheCallThatChangesSomething) {
    struct Case {
        LoginItemStatus status;
        bool wanted;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {LoginItemStatus::enabled, true, {}},
        {LoginItemStatus::enabled, false, {"unregister"}},
        {LoginItemStatus::requiresApproval, true, {}},
        {LoginItemStatus::requiresApproval, false, {"unregister"}},
        {LoginItemStatus::notRegistered, true, {"register"}},
        {LoginItemStatus::notRegistered, false, {}},
        {LoginItemStatus::notFound, true, {"register"}},
        {LoginItemStatus::notFound, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "status " << static_cast<int>(c.status) << ", wanted "
                                          << c.wanted);
        platform::LoginItemSim item;
        item.current = c.status;
        setLoginItemEnabled(item, c.wanted);
        EXPECT_EQ(item.calls, c.calls);
    }
}

TEST(LoginItemSwitchTest, ARefusalIsLoggedAndTheStatusTellsTheOutcome) {
    testing::LogCapture log("LoginItem");
    platform::LoginItemSim item;
    item.refusal = Error{"write-failed", "read-only folder"};
    setLoginItemEnabled(item, true);
    EXPECT_EQ(item.calls, std::vector<std::string>{"register"});
    EXPECT_EQ(item.status(), LoginItemStatus::notRegistered);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].subsystem, "app.korvane");
    EXPECT_TRUE(lines[0].message.starts_with("Failed to update login item: "))
        << lines[0].message;
}

}  // namespace
}  // namespace korvane
