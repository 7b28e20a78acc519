#include "island/pages/island_reminders_navigation.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

struct PageState {
    std::optional<std::string> renaming;
    std::optional<std::string> expanded;
    std::string draft;
    std::optional<std::string> problem;
};

TEST(IslandRemindersNavigation, EscapeUndoesTheInnermostTransientStateOneStepAtATime) {
    const struct {
        const char* name;
        PageState before;
        bool handled;
        PageState after;
    } cases[] = {
        {"rename ends first, keeping its text",
         {"r1", "r2", "milk", "Couldn't add"},
         true,
         {std::nullopt, "r2", "milk", "Couldn't add"}},
        {"then the open quick times close",
         {std::nullopt, "r2", "milk", std::nullopt},
         true,
         {std::nullopt, std::nullopt, "milk", std::nullopt}},
        {"then the draft clears with its error",
         {std::nullopt, std::nullopt, "milk", "Couldn't add"},
         true,
         {}},
        {"a blank draft counts", {std::nullopt, std::nullopt, " ", std::nullopt}, true, {}},
        {"nothing left: the window closes", {}, false, {}},
        {"an error without a draft stays",
         {std::nullopt, std::nullopt, "", "Couldn't add"},
         false,
         {std::nullopt, std::nullopt, "", "Couldn't add"}},
    };
    for (const auto& c : cases) {
        IslandRemindersNavigation navigation;
        navigation.renaming.set(c.before.renaming);
        navigation.renameText.set("Buy oat milk");
        navigation.expanded.set(c.before.expanded);
        navigation.draft.set(c.before.draft);
        navigation.problem.set(c.before.problem);

        EXPECT_EQ(navigation.cancel(), c.handled) << c.name;
        EXPECT_EQ(navigation.renaming.get(), c.after.renaming) << c.name;
        EXPECT_EQ(navigation.expanded.get(), c.after.expanded) << c.name;
        EXPECT_EQ(navigation.draft.get(), c.after.draft) << c.name;
        EXPECT_EQ(navigation.problem.get(), c.after.problem) << c.name;
        EXPECT_EQ(navigation.renameText.get(), "Buy oat milk") << c.name;
    }
}

}  // namespace
}  // namespace korvane
