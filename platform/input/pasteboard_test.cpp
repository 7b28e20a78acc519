#include "platform/input/pasteboard.h"

#include <gtest/gtest.h>

namespace korvane::platform {
namespace {

TEST(FileUrlTest, EncodesAndDecodesPathsWithAwkwardCharacters) {
    struct Case {
        std::string path;
        std::string url;
    } cases[] = {
        {"/home/user/notes.txt", "file:///home/user/notes.txt"},
        {"/home/user/My Notes #1.txt", "file:///home/user/My%20Notes%20%231.txt"},
        {"/tmp/100%/a?b", "file:///tmp/100%25/a%3Fb"},
        {"/home/user/Über.png", "file:///home/user/%C3%9Cber.png"},
    };
    for (const auto& [path, url] : cases) {
        EXPECT_EQ(fileUrl(path), url);
        EXPECT_EQ(pathFromFileUrl(url), std::filesystem::path(path)) << url;
    }
}

TEST(FileUrlTest, RejectsUrlsThatAreNotLocalFiles) {
    for (std::string_view url : {"https://example.org/a", "file://server/share/a", "file:///a%2",
                                 "file:///a%zz", "file:///a%00b", "/plain/path"}) {
        EXPECT_FALSE(pathFromFileUrl(url).has_value()) << url;
    }
    EXPECT_EQ(pathFromFileUrl("file://localhost/etc/hosts"), std::filesystem::path("/etc/hosts"));
}

}  // namespace
}  // namespace korvane::platform
