#include "island/home/widgets/capture/island_capture_widget_faces.h"

#include <chrono>
#include <cmath>

#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "island/home/island_widget_catalogue.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

// The orange of a paused recording's symbol.
constexpr ColorValue kCaptureWidgetPaused{1.0, 0.584, 0.0};

void showCountdown(IslandWidgetFace& face, WallTime endsAt, WallTime now) {
    face.buttonSymbol = "xmark";
    face.buttonLabel = localized("IslandCaptureWidgets", "Cancel");
    face.buttonOn = true;
    face.value = std::to_string(islandCountdownSecondsLeft(endsAt, now));
    face.tone = IslandWidgetFace::Tone::tint;
    face.accessibilityValue = face.value;
}

}  // namespace

long long islandCountdownSecondsLeft(WallTime endsAt, WallTime now) {
    const double left = std::chrono::duration<double>(endsAt - now).count();
    if (!(left > 0))
        return 0;
    return static_cast<long long>(std::ceil(left));
}

IslandWidgetFace islandScreenshotWidgetFace(const IslandScreenshotWidgetState& state, WallTime now,
                                            std::string_view locale, std::string_view timeZone) {
    using Kind = ScreenshotService::Status::Kind;
    IslandWidgetFace face;
    face.symbol = std::string(islandWidgetSymbol(IslandWidget::screenshot));
    if (state.status.kind == Kind::countingDown) {
        showCountdown(face, state.status.endsAt, now);
        return face;
    }
    face.buttonSymbol = face.symbol;
    face.buttonLabel = localized("IslandCaptureWidgets", "Capture Area");
    face.buttonOn = state.status.kind != Kind::idle;
    if (!state.latest) {
        face.caption = state.keepsRecents
                           ? localized("IslandCaptureWidgets", "No Screenshots Yet")
                           : localized("IslandCaptureWidgets", "Recent Screenshots Are Off");
        face.valueSymbol = "photo.on.rectangle.angled";
        face.tone = IslandWidgetFace::Tone::faint;
        return face;
    }
    face.caption = shortTimeText(state.latest->date, locale, timeZone);
    face.picture = state.thumbnail.value_or("");
    face.pictureLabel = state.latest->sizeText();
    return face;
}

IslandWidgetFace islandScreenRecordingWidgetFace(const ScreenRecordingService::Status& status,
                                                 WallTime now, std::string_view locale) {
    using Kind = ScreenRecordingService::Status::Kind;
    IslandWidgetFace face;
    face.symbol = std::string(islandWidgetSymbol(IslandWidget::screenRecording));
    const auto stop = [&face] {
        face.buttonSymbol = "stop.fill";
        face.buttonLabel = localized("IslandCaptureWidgets", "Stop Recording");
        face.buttonOn = true;
    };
    switch (status.kind) {
        case Kind::countingDown:
            showCountdown(face, status.endsAt, now);
            return face;
        case Kind::recording: {
            stop();
            face.value = clockDurationText(std::max(0.0, status.clock.elapsed(now)), locale);
            face.accessibilityValue = face.value;
            if (status.clock.isPaused()) {
                face.symbol = "pause.fill";
                face.tint = kCaptureWidgetPaused;
                // Only the icon turns orange; the stop button keeps the kind's tint.
                const auto kindTint = islandWidgetTint(IslandWidget::screenRecording);
                face.buttonTint = ColorValue{kindTint.red, kindTint.green, kindTint.blue};
                face.caption = localized("IslandCaptureWidgets", "Paused");
            } else {
                face.symbol = "record.circle.fill";
                face.caption = localized("IslandCaptureWidgets", "Recording");
            }
            return face;
        }
        case Kind::idle:
            face.caption = localized("IslandCaptureWidgets", "Record Area");
            face.buttonSymbol = "record.circle";
            face.buttonLabel = localized("IslandCaptureWidgets", "Record Area");
            break;
        case Kind::finishing:
            face.caption = localized("IslandCaptureWidgets", "Saving the recording…");
            break;
    }
    face.value = clockDurationText(0, locale);
    face.tone = IslandWidgetFace::Tone::faint;
    return face;
}

}  // namespace korvane
