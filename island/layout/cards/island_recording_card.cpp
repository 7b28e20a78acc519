#include "island/layout/cards/island_recording_card.h"

#include <algorithm>
#include <cmath>

#include "core/format/byte_count_format.h"
#include "core/localized.h"
#include "core/text/unicode_text.h"
#include "island/layout/buttons/island_record_button.h"
#include "island/tools/texts/duration_text.h"

namespace korvane {
namespace {

using CardStatusKind = ScreenRecordingService::Status::Kind;

ScreenRecordingMode cardTargetMode(const ScreenRecordingTarget& target) {
    if (std::holds_alternative<ScreenRecordingTarget::Area>(target.value))
        return ScreenRecordingMode::area;
    if (std::holds_alternative<ScreenRecordingTarget::Window>(target.value))
        return ScreenRecordingMode::window;
    return ScreenRecordingMode::screen;
}

// Whole numbers, halves away from zero, as text.
std::string cardWholeText(double value) {
    return std::to_string(static_cast<long long>(std::round(value)));
}

}  // namespace

IslandRecordingContentKind islandRecordingContentKind(
    const ScreenRecordingService::Status& status,
    const std::optional<ScreenRecordingPreview>& preview) {
    if (status.kind == CardStatusKind::recording)
        return IslandRecordingContentKind::controls;
    if (status.kind == CardStatusKind::finishing)
        return IslandRecordingContentKind::saving;
    if (!preview)
        return IslandRecordingContentKind::empty;
    if (std::holds_alternative<ScreenRecordingResult>(preview->value))
        return IslandRecordingContentKind::result;
    if (std::holds_alternative<ScreenRecordingFailure>(preview->value))
        return IslandRecordingContentKind::failure;
    return IslandRecordingContentKind::gif;
}

std::string islandRecordingTargetCaption(const ScreenRecordingTarget& target,
                                         const std::optional<std::string>& detail) {
    std::string caption = screenRecordingModeTitle(cardTargetMode(target));
    std::string shown;
    if (const auto* area = std::get_if<ScreenRecordingTarget::Area>(&target.value))
        shown = cardWholeText(area->rect.width) + " × " + cardWholeText(area->rect.height);
    else if (detail)
        shown = *detail;
    // A desktop that names its one output "screen" (Xvfb) adds nothing to "Screen".
    if (!shown.empty() && lowerCased(shown) != lowerCased(caption))
        caption += " · " + shown;
    return caption;
}

std::string_view islandRecordingTargetSymbol(const ScreenRecordingTarget& target) {
    switch (cardTargetMode(target)) {
        case ScreenRecordingMode::area:
            return "rectangle.dashed.badge.record";
        case ScreenRecordingMode::window:
            return "macwindow.badge.plus";
        case ScreenRecordingMode::screen:
            return "record.circle";
    }
    return "record.circle";
}

IslandRecordingControlsLook islandRecordingControlsLook(
    const ScreenRecordingClock& clock, const std::optional<ScreenRecordingTarget>& target,
    const ScreenRecordingOptions& options, const std::optional<std::string>& targetDetail,
    WallTime now, std::string_view locale) {
    IslandRecordingControlsLook look;
    look.paused = clock.isPaused();
    look.clock = clockDurationText(islandRecordElapsedSeconds(clock, now), locale);
    look.statusWord = look.paused ? localized("IslandRecordingContent", "Paused")
                                  : localized("IslandRecordingContent", "Recording…");
    look.microphoneSymbol = options.microphone ? "mic.fill" : "mic.slash";
    look.microphoneHelp = options.microphone
                              ? localized("IslandRecordingContent", "Microphone: On")
                              : localized("IslandRecordingContent", "Microphone: Off");
    look.systemAudioSymbol = options.systemAudio ? "speaker.wave.2.fill" : "speaker.slash";
    look.systemAudioHelp = options.systemAudio
                               ? localized("IslandRecordingContent", "System Audio: On")
                               : localized("IslandRecordingContent", "System Audio: Off");
    if (target) {
        look.targetSymbol = islandRecordingTargetSymbol(*target);
        look.caption = islandRecordingTargetCaption(*target, targetDetail);
    }
    look.pauseTitle = look.paused ? localized("IslandRecordingContent", "Resume")
                                  : localized("IslandRecordingContent", "Pause");
    look.pauseSymbol = look.paused ? "play.fill" : "pause.fill";
    return look;
}

IslandRecordingFailureLook islandRecordingFailureLook(const ScreenRecordingFailure& failure,
                                                      IslandRecordingFailureLinks links) {
    using Kind = ScreenRecordingFailure::Kind;
    IslandRecordingFailureLook look;
    look.symbol = failure.kind == Kind::microphone ? "mic.slash" : "exclamationmark.triangle";
    // No desktop here asks before a program writes a folder: what helps is the folder setting
    // and the folder itself, whose permissions the file manager shows.
    look.offersPrivacySettings = failure.kind == Kind::permission && links.privacySettings;
    look.offersFolderSettings = failure.kind == Kind::folder && links.folderSettings;
    look.offersFolder = failure.kind == Kind::folder && !failure.location.empty();
    switch (failure.kind) {
        case Kind::permission:
            look.title = localized("IslandRecordingContent", "Korvane Needs Screen Recording");
            look.message = localized("IslandRecordingContent",
                                     "This session doesn't let programs read the screen. "
                                     "Korvane records it in an X11 session: log in to one, "
                                     "then try again.");
            break;
        case Kind::microphone:
            look.title = localized("IslandRecordingContent", "Korvane Can't Use the Microphone");
            // The sound server lists no microphone: that is what is missing here.
            look.message = localized("IslandRecordingContent",
                                     "No microphone is connected. Connect one, or record "
                                     "without it.");
            break;
        case Kind::failed:
            look.title = localized("IslandRecordingContent", "Couldn't Record the Screen");
            look.message = localized("IslandRecordingContent",
                                     "Something went wrong while recording. Nothing was saved.");
            break;
        case Kind::folder:
            look.title = localized("IslandRecordingContent", "Korvane Can't Save to ") +
                         islandRecordingFolderName(failure.folder);
            look.message =
                links.folderSettings
                    ? localized("IslandRecordingContent",
                                "Give your user write access to that folder, or choose another "
                                "in Settings \u25b8 Island \u25b8 Screen Recording. Nothing was "
                                "recorded.")
                    : localized("IslandRecordingContent",
                                "Give your user write access to that folder, then try again. "
                                "Nothing was recorded.");
            break;
    }
    return look;
}

std::string islandRecordingFolderName(const std::filesystem::path& folder) {
    std::filesystem::path trimmed = folder;
    // "/home/ada/Videos/" names Videos as "/home/ada/Videos" does.
    if (!trimmed.has_filename() && trimmed.has_parent_path() && trimmed != trimmed.root_path())
        trimmed = trimmed.parent_path();
    const std::string name = trimmed.filename().string();
    return name.empty() ? folder.string() : name;
}

IslandRecordingResultLook islandRecordingResultLook(const ScreenRecordingResult& result,
                                                    bool makingGIF, std::string_view locale) {
    IslandRecordingResultLook look;
    look.summary = clockDurationText(std::round(result.duration), locale) + " · " +
                   formatFileSize(result.byteCount);
    look.folderName = islandRecordingFolderName(result.url.parent_path());
    look.folderHelp =
        localized("IslandRecordingResultView", "Recording saved to ") + look.folderName;
    look.offersGif = result.duration <= kIslandRecordingGifLimit;
    look.gifSymbol = makingGIF ? "ellipsis" : "photo.stack";
    return look;
}

IslandRecordingStripLook islandRecordingStripLook(const ScreenRecordingStripState& state,
                                                  double height, bool reduceMotion, WallTime now,
                                                  std::string_view locale) {
    IslandRecordingStripLook look;
    if (const auto* countdown = std::get_if<ScreenRecordingStripState::Countdown>(&state.value)) {
        look.countdown = true;
        look.symbol = "record.circle";
        look.symbolSize = std::min(height - 15, 13.0);
        look.text = islandRecordSecondsLeftText(countdown->endsAt, now);
        return look;
    }
    const auto& clock = std::get<ScreenRecordingClock>(state.value);
    const double elapsed = islandRecordElapsedSeconds(clock, now);
    look.text = clockDurationText(elapsed, locale);
    look.paused = clock.isPaused();
    if (look.paused) {
        look.symbol = "pause.fill";
        look.symbolSize = std::min(height - 16, 11.0);
        return look;
    }
    const auto whole = static_cast<long long>(std::floor(elapsed));
    look.dotLit = reduceMotion || whole % 2 == 0;
    return look;
}

Size islandRecordingPosterFit(Size picture, Size box) {
    if (picture.width <= 0 || picture.height <= 0 || box.width <= 0 || box.height <= 0)
        return {};
    const double scale = std::min(box.height / picture.height, box.width / picture.width);
    return {std::round(picture.width * scale), std::round(picture.height * scale)};
}

}  // namespace korvane
