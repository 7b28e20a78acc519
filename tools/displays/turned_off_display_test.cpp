#include "tools/displays/turned_off_display.h"

#include <gtest/gtest.h>

namespace korvane {
namespace {

platform::PlistData turnedOffBytes(const std::string& text) {
    return platform::PlistData(text.begin(), text.end());
}

TEST(TurnedOffDisplayTest, StoresTheListAsJsonAndReadsItBack) {
    const std::vector<TurnedOffDisplay> displays = {
        {7, "edid-1a2b", "DELL U2720Q", DisplayKind::external, {1920, 0, 3840, 2160}},
        {4294967295u, "eDP-1", "Built-in Display", DisplayKind::builtIn, {0, 0, 1920.5, 1200}},
    };
    const auto bytes = encodeTurnedOffDisplays(displays);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_TRUE(text.starts_with(
        R"([{"id":7,"uuid":"edid-1a2b","name":"DELL U2720Q","kind":"external","frame":[[1920.0,0.0],[3840.0,2160.0]]},)"))
        << text;
    EXPECT_EQ(decodeTurnedOffDisplays(bytes), displays);
    EXPECT_EQ(decodeTurnedOffDisplays(encodeTurnedOffDisplays({})),
              std::vector<TurnedOffDisplay>{});
}

TEST(TurnedOffDisplayTest, AnythingButSuchAListDoesNotRead) {
    const std::string good = R"("uuid":"u","name":"n","kind":"external","frame":[[0,0],[1,1]])";
    for (const std::string& text : std::vector<std::string>{
             std::string("not json"),
             std::string(R"({"id":1})"),
             R"([{"id":1,"uuid":"u","name":"n","kind":"external"}])",  // no frame
             R"([{"id":-1,)" + good + "}]",
             R"([{"id":4294967296,)" + good + "}]",
             R"([{"id":"1",)" + good + "}]",
             std::string(R"([{"id":1,"uuid":"u","name":"n","kind":"tv","frame":[[0,0],[1,1]]}])"),
             std::string(R"([{"id":1,"uuid":"u","name":"n","kind":"external","frame":[[0,0]]}])"),
             std::string(
                 R"([{"id":1,"uuid":"u","name":"n","kind":"external","frame":[[0,0],[1,"1"]]}])"),
             "[{\"id\":1," + good + "}, 5]",
             "[{\"id\":1," + good + "}]" + std::string("\0trailing", 9),
         }) {
        EXPECT_EQ(decodeTurnedOffDisplays(turnedOffBytes(text)), std::nullopt) << text;
    }
    EXPECT_TRUE(decodeTurnedOffDisplays(turnedOffBytes("[{\"id\":1," + good + "}]")));
}

}  // namespace
}  // namespace korvane
