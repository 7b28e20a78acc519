#include "core/notification_center.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

TEST(NotificationCenterTest, ObserversGetTheirNameWithItsUserInfoUntilTheTokenGoes) {
    NotificationCenter center;
    std::vector<std::string> seen;
    auto failures = center.observe("korvane.cleanupDidFail", [&](const Notification& posted) {
        seen.push_back(posted.name + ":" + posted.userInfo.at("message"));
    });
    auto edits = center.observe("korvane.didEditSelection",
                                [&](const Notification& posted) { seen.push_back(posted.name); });

    center.post("korvane.cleanupDidFail", {{"message", "down"}});
    center.post("korvane.didEditSelection");
    center.post("korvane.other");
    failures.reset();
    center.post("korvane.cleanupDidFail", {{"message", "again"}});

    EXPECT_EQ(seen, (std::vector<std::string>{"korvane.cleanupDidFail:down",
                                              "korvane.didEditSelection"}));
}

}  // namespace
}  // namespace korvane
