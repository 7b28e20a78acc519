#include "core/files/home_path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace korvane {
namespace {

TEST(HomePathTest, WritesTheHomeFolderAsATildeOnlyWhereThePathLiesInIt) {
    struct Case {
        const char* path;
        const char* home;
        const char* shown;
    };
    const std::vector<Case> cases{
        {"/home/ana/Pictures", "/home/ana", "~/Pictures"},
        {"/home/ana", "/home/ana", "~"},
        {"/home/ana/.local/share/calendars", "/home/ana/", "~/.local/share/calendars"},
        {"/home/anastasia/Pictures", "/home/ana", "/home/anastasia/Pictures"},
        {"/srv/shared", "/home/ana", "/srv/shared"},
        {"/home/ana/Pictures", "/", "/home/ana/Pictures"},
        {"/home/ana/Pictures", "", "/home/ana/Pictures"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortenedHomePath(c.path, c.home), c.shown) << c.path << " in " << c.home;
}

}  // namespace
}  // namespace korvane
