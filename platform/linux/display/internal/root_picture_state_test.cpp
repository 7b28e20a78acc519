#include "platform/linux/display/internal/root_picture_state.h"

#include <gtest/gtest.h>

namespace korvane::platform {
namespace {

TEST(RootPictureStateTest, ReadsBackWhatItWroteAndNothingOfAnythingElse) {
    RootPictureState state;
    state.pixmap = 0x2a00007;
    state.monitors["DP-1"] = {"file:///p/Sea%20View.png",
                              {3, false, DesktopPictureColor{1, 0, 0.5, 1}}};
    state.monitors["HDMI-1"] = {"file:///p/dunes.jpg", {}};
    const std::string text = encodedRootPictureState(state);
    EXPECT_EQ(decodedRootPictureState(text), state);
    for (const std::string& bad :
         {std::string(), text.substr(0, text.size() / 2), std::string("[1,2]"),
          std::string(R"({"pixmap":-1,"monitors":{}})"),
          std::string(R"({"pixmap":1,"monitors":{"DP-1":{"url":7}}})"),
          std::string(R"({"pixmap":1,"monitors":{"DP-1":{"url":"u","fill":[1,2,0,1]}}})"),
          std::string(R"({"pixmap":1,"monitors":{"DP-1":{"url":"u","scaling":"3"}}})"),
          std::string(kMaxRootPictureStateBytes + 1, ' ')})
        EXPECT_EQ(decodedRootPictureState(bad), std::nullopt) << bad.substr(0, 80);
}

}  // namespace
}  // namespace korvane::platform
