#include "platform/pasteboard.h"

#include <gtest/gtest.h>

#include "platform/sim/pasteboard_sim.h"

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

TEST(PasteboardTest, ReadsLocalFilesFromAUriList) {
    PasteboardSim pasteboard;
    pasteboard.writeFromOtherApp({{"text/uri-list",
                                   "# copied by a file manager\r\nfile:///a/b%20c.png\r\n"
                                   "https://example.org/x\r\nfile:///d.txt\n"}});
    EXPECT_EQ(pasteboard.files(), (std::vector<std::filesystem::path>{"/a/b c.png", "/d.txt"}));
}

TEST(PasteboardTest, WrittenFilesReadBack) {
    PasteboardSim pasteboard;
    const std::vector<std::filesystem::path> files{"/home/user/a b.png", "/tmp/ü.txt"};
    pasteboard.writeFiles(files);
    EXPECT_EQ(pasteboard.files(), files);
}

TEST(PasteboardTest, ContentsWrittenBackRestoreEveryRepresentation) {
    PasteboardSim pasteboard;
    const std::vector<PasteboardRepresentation> copied{
        {"text/plain", "hello"},
        {"text/html", "<b>hello</b>"},
        {"image/png", std::string("\x89PNG\0\1", 6)}};
    pasteboard.writeFromOtherApp(copied);
    const auto saved = pasteboard.contents();
    const auto afterOwnWrite = pasteboard.writeText("dictated text");
    EXPECT_EQ(pasteboard.text(), "dictated text");
    const auto afterRestore = pasteboard.write(saved);
    EXPECT_EQ(pasteboard.contents(), copied);
    EXPECT_GT(afterRestore, afterOwnWrite);
}

}  // namespace
}  // namespace korvane::platform
