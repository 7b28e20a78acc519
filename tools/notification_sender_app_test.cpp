#include "tools/notification_sender_app.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(NotificationSenderAppTest, ASenderNameFindsTheFirstProgramCarryingItFolded) {
    const std::vector<NotificationSenderApp> apps{
        {"/apps/web.desktop", {"Safari", "  "}},
        {"/apps/cv.desktop", {"R\u00e9sum\u00e9"}},
        {"/apps/other-web.desktop", {"safari"}},
        {"/apps/wide.desktop", {"\uff2d\uff41\uff49\uff4c"}},  // full-width "Mail"
    };
    EXPECT_EQ(apps[0].names, std::set<std::string>{"safari"}) << "an empty name is dropped";
    const struct {
        const char* name;
        std::optional<std::string> found;
    } cases[] = {
        {"  SAFARI \n", "/apps/web.desktop"},  // the earlier of two programs with the name
        {"Resume", "/apps/cv.desktop"},
        {"mail", "/apps/wide.desktop"},
        {"Safar", std::nullopt},
        {" \t ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto found = NotificationSenderApp::first(c.name, apps);
        EXPECT_EQ(found ? std::optional(found->appURL) : std::nullopt, c.found) << c.name;
    }
}

}  // namespace
}  // namespace korvane
