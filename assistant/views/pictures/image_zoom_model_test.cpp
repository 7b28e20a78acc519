#include "assistant/views/pictures/image_zoom_model.h"

#include <gtest/gtest.h>

#include <memory>

#include "capture/screenshots/assistant/image_zoom_controller.h"
#include "core/testing/icu_defaults.h"

namespace korvane {
namespace {

// The percentage beside the zoom buttons is written in the program's format locale, whatever
// Qt's own locale is, and follows each zoom.
TEST(ImageZoomModelTest, TheMagnificationIsWrittenInTheProgramsFormatLocale) {
    testing::ScopedIcuDefaults arabic("ar", "UTC");
    auto zoom = std::make_shared<ImageZoomController>(1);
    ImageZoomModel model(zoom);
    EXPECT_EQ(model.magnificationText(), "\u0661\u0660\u0660");
    zoom->zoomIn();
    EXPECT_EQ(model.magnificationText(), "\u0661\u0662\u0665");
    testing::ScopedIcuDefaults::useLocale("en_US");
    zoom->setMagnification(8, std::nullopt, false);
    EXPECT_EQ(model.magnificationText(), "800");
}

}  // namespace
}  // namespace korvane
