#include "capture/screenshots/screenshot_preview.h"

#include <type_traits>
#include <utility>

namespace korvane {

static_assert(std::is_nothrow_move_constructible_v<ScreenshotPreview::Value>);
static_assert(std::is_nothrow_move_assignable_v<ScreenshotPreview::Value>);

ScreenshotPreview::ScreenshotPreview() = default;
ScreenshotPreview::ScreenshotPreview(Value value) : value(std::move(value)) {}
ScreenshotPreview::ScreenshotPreview(const ScreenshotPreview& other) = default;
ScreenshotPreview::ScreenshotPreview(ScreenshotPreview&& other) noexcept = default;
ScreenshotPreview& ScreenshotPreview::operator=(const ScreenshotPreview& other) = default;
ScreenshotPreview& ScreenshotPreview::operator=(ScreenshotPreview&& other) noexcept = default;
ScreenshotPreview::~ScreenshotPreview() = default;

bool ScreenshotPreview::operator==(const ScreenshotPreview& other) const = default;

}  // namespace korvane
