#include "capture/recording/screen_recording_file_name.h"

#include "capture/screenshots/screenshot_file_name.h"
#include "core/localized.h"

namespace korvane {

std::string screenRecordingFileName(WallTime date, std::string_view locale,
                                    std::string_view timeZone) {
    // The same date and time parts as screenshot names, so that both sort together in a folder.
    return capturedFileName(localized("ScreenRecordingFileName", "Screen Recording {} at {}"), date,
                            locale, timeZone);
}

}  // namespace korvane
