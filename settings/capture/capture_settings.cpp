#include "settings/capture/capture_settings.h"

#include <cmath>

#include "settings/storage/settings_load.h"

namespace korvane {
namespace {

double finiteOr(std::optional<double> value, double fallback) {
    return value && std::isfinite(*value) ? *value : fallback;
}

}  // namespace

CaptureSettings::CaptureSettings(const SettingsLoad& load)
    : screenshotCopiesToClipboard(load.flag("screenshotCopiesToClipboard", true)),
      screenshotSavesToFolder(load.flag("screenshotSavesToFolder", load.screenshot.savesToFolder)),
      screenshotFolder(load.text("screenshotFolder", load.screenshot.folder)),
      screenshotFormat(load.enumeration("screenshotFormat", load.screenshot.format,
                                        screenshotFileFormatFromRawValue)),
      screenshotShowsPreview(load.flag("screenshotShowsPreview", load.screenshot.showsPreview)),
      screenshotWindowShadow(load.flag("screenshotWindowShadow", load.screenshot.windowShadow)),
      screenshotKeepsRecents(load.flag("screenshotKeepsRecents", true)),
      screenRecordingMicrophone(load.flag("screenRecordingMicrophone", false)),
      screenRecordingSystemAudio(load.flag("screenRecordingSystemAudio", false)),
      screenRecordingShowsClicks(load.flag("screenRecordingShowsClicks", false)),
      screenRecordingCountsDown(load.flag("screenRecordingCountsDown", true)),
      screenRecordingFramesPerSecond(load.wholeNumber("screenRecordingFramesPerSecond", 30)),
      screenRecordingFormat(load.enumeration("screenRecordingFormat", ScreenRecordingFormat::mp4,
                                             screenRecordingFormatFromRawValue)),
      screenRecordingFolder(load.text("screenRecordingFolder", load.screenshot.folder)),
      colorPickerFormat(
          load.enumeration("colorPickerFormat", ColorFormat::hex, colorFormatFromRawValue)),
      colorPickerCopiesOnPick(load.flag("colorPickerCopiesOnPick", true)),
      colorPickerLowercaseHex(load.flag("colorPickerLowercaseHex", false)),
      colorPickerShowsCard(load.flag("colorPickerShowsCard", true)),
      cameraMirrorShape(load.enumeration("cameraMirrorShape", CameraMirrorShape::rectangle,
                                         cameraMirrorShapeFromRawValue)),
      cameraMirrorFlips(load.flag("cameraMirrorFlips", true)),
      cameraMirrorGuides(load.flag("cameraMirrorGuides", false)),
      // An infinite or not-a-number height would size the mirror to nothing; it reads as the
      // default.
      cameraMirrorHeight(load.with<Setting<double>>(
          "cameraMirrorHeight", finiteOr(load.read.number("cameraMirrorHeight"), 220))),
      cameraMirrorPlace(load.with<Setting<std::optional<CameraMirrorPlace>>>(
          "cameraMirrorPlace", storedPoint(load.read.numberList("cameraMirrorPlace")))) {}

}  // namespace korvane
