#include "settings/capture/screen_recording_format.h"

#include "core/localized.h"

namespace korvane {

std::string screenRecordingFormatTitle(ScreenRecordingFormat format) {
    switch (format) {
        case ScreenRecordingFormat::mp4:
            return localized("ScreenRecordingFormat", "MP4 — Most Compatible");
        case ScreenRecordingFormat::hevc:
            return localized("ScreenRecordingFormat", "HEVC — Smaller Files");
    }
    return {};
}

}  // namespace korvane
