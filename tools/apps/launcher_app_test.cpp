#include "tools/apps/launcher_app.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

LauncherApp pinned(std::optional<std::string> id, std::string path, std::string name = "App") {
    return LauncherApp{std::move(id), std::move(path), std::move(name)};
}

std::vector<std::string> keysOf(const std::vector<LauncherApp>& list) {
    std::vector<std::string> keys;
    for (const LauncherApp& app : list)
        keys.push_back(app.key());
    return keys;
}

TEST(LauncherAppTest, TheKeyIsTheLowerCasedIdElseTheStandardPath) {
    struct Case {
        std::optional<std::string> id;
        std::string path;
        std::string key;
    } cases[] = {
        {"COM.Example.Editor", "/a/editor.desktop", "com.example.editor"},
        {"org.xfce.mousepad", "/elsewhere.desktop", "org.xfce.mousepad"},
        {std::string(), "/usr/share/applications/tool.desktop",
         "/usr/share/applications/tool.desktop"},
        {std::nullopt, "/usr/share/./applications/tool.desktop/",
         "/usr/share/applications/tool.desktop"},
        {std::nullopt, "/usr/share/x/../applications/tool.desktop",
         "/usr/share/applications/tool.desktop"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pinned(c.id, c.path).key(), c.key) << c.path;
        EXPECT_EQ((InstalledApp{c.path, c.id, "App"}.key()), c.key) << c.path;
    }
}

TEST(LauncherAppTest, AddingRemovingAndMovingGoByKey) {
    const std::vector<LauncherApp> list{pinned("a", "/a"), pinned("b", "/b"), pinned("c", "/c"),
                                        pinned("d", "/d")};
    // The entry already there stays, even with another path and name.
    const auto again = addingLauncherApp(pinned("A", "/other", "Other"), list);
    EXPECT_EQ(again, list);
    EXPECT_EQ(keysOf(addingLauncherApp(pinned("e", "/e"), list)),
              (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(addingLauncherApp(pinned("e", "/e"), {}).size(), 1u);

    EXPECT_EQ(removingLauncherApp("x", list), list);
    const std::vector<LauncherApp> twice{pinned("a", "/a"), pinned("b", "/b"), pinned("A", "/a2")};
    EXPECT_EQ(keysOf(removingLauncherApp("a", twice)), (std::vector<std::string>{"b"}));

    struct Move {
        std::string key;
        long index;
        std::vector<std::string> order;
    } moves[] = {
        {"c", -3, {"c", "a", "b", "d"}}, {"b", 99, {"a", "c", "d", "b"}},
        {"b", 1, {"a", "b", "c", "d"}},  {"a", 2, {"b", "c", "a", "d"}},
        {"x", 0, {"a", "b", "c", "d"}},
    };
    for (const Move& move : moves)
        EXPECT_EQ(keysOf(movingLauncherApp(move.key, move.index, list)), move.order)
            << move.key << " to " << move.index;
}

TEST(LauncherAppTest, InstalledAppsSortByNameWithNumbersThenPathAndKeepTheFirstOfAKey) {
    std::vector<InstalledApp> apps{{"/b/app10.desktop", "app10", "App 10"},
                                   {"/b/app2.desktop", "app2", "App 2"},
                                   {"/z/same.desktop", std::nullopt, "Same"},
                                   {"/a/same.desktop", std::nullopt, "Same"}};
    sortInstalledApps(apps);
    std::vector<std::string> order;
    for (const InstalledApp& app : apps)
        order.push_back(app.url);
    EXPECT_EQ(order, (std::vector<std::string>{"/b/app2.desktop", "/b/app10.desktop",
                                               "/a/same.desktop", "/z/same.desktop"}));

    const std::vector<InstalledApp> copies{{"/home/u/.local/editor.desktop", "editor", "Mine"},
                                           {"/usr/share/editor.desktop", "Editor", "System"},
                                           {"/usr/share/own.desktop", "korvane", "Korvane"}};
    const auto unique = uniqueInstalledApps(copies, {"korvane"});
    ASSERT_EQ(unique.size(), 1u);
    EXPECT_EQ(unique.front().name, "Mine");
}

}  // namespace
}  // namespace korvane
