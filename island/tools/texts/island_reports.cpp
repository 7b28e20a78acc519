#include "island/tools/texts/island_reports.h"

#include <fmt/core.h>

#include <utility>
#include <variant>

#include "capture/recording/screen_recording_service.h"
#include "capture/screenshots/screenshot_service.h"
#include "core/localized.h"
#include "core/overloaded.h"
#include "island/capture/island_capture_stage.h"
#include "island/island_model.h"
#include "platform/files/file_viewer.h"
#include "tools/apps/app_launcher_service.h"
#include "tools/calculator/calculator_service.h"
#include "tools/emoji/emoji_service.h"
#include "tools/focus_service.h"

namespace korvane {
namespace {

std::string copiedWithoutAccessibility() {
    return localized("IslandReport", "Copied — this desktop doesn't let Korvane type the paste");
}

// Calls `show` on the reports while they live.
template <class Report>
auto whileAlive(std::weak_ptr<bool> alive, IslandReports* reports) {
    return [alive = std::move(alive), reports](const Report& report) {
        if (alive.lock())
            reports->show(report);
    };
}

}  // namespace

IslandReports::IslandReports(IslandModel& model, IslandCaptureStage& stage)
    : model_(model), stage_(stage) {}

void IslandReports::installHooks(IslandReportingServices services) {
    services.screenshots.report = whileAlive<ScreenshotReport>(alive_, this);
    services.recording.report = whileAlive<ScreenRecordingReport>(alive_, this);
    services.calculator.report = whileAlive<CalculatorReport>(alive_, this);
    services.emoji.report = whileAlive<EmojiReport>(alive_, this);
    services.apps.report = whileAlive<AppLauncherReport>(alive_, this);
    services.focus.report = whileAlive<FocusOutcome>(alive_, this);
    if (services.files)
        services.files->failed = [alive = std::weak_ptr<bool>(alive_), this](const Error& error) {
            if (alive.lock())
                showFilesNotShown(error);
        };
}

void IslandReports::toast(std::string message) {
    model_.showToast(std::move(message));
}

void IslandReports::failure(std::string message) {
    if (stage_.presentation() == IslandPresentation::expanded)
        return toast(std::move(message));
    stage_.post(IslandNotice{Uuid::random(),
                             IslandNotice::Message{std::move(message), IslandNoticeTint::failure}});
}

void IslandReports::showFilesNotShown(const Error& error) {
    // Showing a file or a folder usually folds the island first, so the answer comes as a
    // notice.
    failure(error.code == "unavailable"
                ? localized("IslandReport", "Nothing opened: no file manager is installed")
                : localized("IslandReport", "The file manager couldn't open the folder"));
}

void IslandReports::foldWhenOpenAndUnpinned() {
    if (stage_.presentation() == IslandPresentation::expanded && !model_.isPinned.get())
        stage_.fold();
}

void IslandReports::show(const ScreenshotReport& report) {
    using Kind = ScreenshotReport::Kind;
    switch (report.kind) {
        case Kind::saved:
            return toast(
                fmt::format(fmt::runtime(localized("IslandReport", "Saved to {}")), report.folder));
        case Kind::saveNotAllowed:
            return toast(fmt::format(
                fmt::runtime(localized("IslandReport", "Korvane isn't allowed to save to {}")),
                report.folder));
        case Kind::copied:
            return toast(localized("IslandReport", "Copied"));
        case Kind::copiedWithoutPaste:
            return toast(copiedWithoutAccessibility());
        case Kind::saveFailed:
            return toast(localized("IslandReport", "Couldn't save the screenshot"));
        case Kind::textCopied:
            return toast(localized("IslandReport", "Text copied"));
        case Kind::noText:
            return toast(localized("IslandReport", "No text found in this picture"));
        case Kind::copiedBySystem:
            return;
        case Kind::unavailable:
            return toast(localized("IslandReport", "This screenshot can't be used any more"));
        case Kind::deleted:
            return foldFromPeek(stage_);
    }
}

void IslandReports::show(const ScreenRecordingReport& report) {
    using Kind = ScreenRecordingReport::Kind;
    switch (report.kind) {
        case Kind::savedElsewhere:
            return toast(
                fmt::format(fmt::runtime(localized("IslandReport", "Saved to {} instead of {}")),
                            report.fallback, report.folder));
        case Kind::copied:
            return toast(localized("IslandReport", "Copied"));
        case Kind::gifSaved:
            return toast(localized("IslandReport", "GIF saved beside the recording"));
        case Kind::couldntMakeGIF:
            return toast(localized("IslandReport", "Couldn't make the GIF"));
        case Kind::deleted:
            return foldFromPeek(stage_);
        case Kind::unavailable:
            return toast(localized("IslandReport", "This recording can't be found any more"));
        case Kind::discarded:
            return toast(localized("IslandReport", "Recording discarded"));
    }
}

void IslandReports::show(CalculatorReport report) {
    switch (report) {
        case CalculatorReport::copied:
            return toast(localized("IslandReport", "Copied"));
        case CalculatorReport::nothingToCopy:
            return toast(localized("IslandReport", "Nothing to copy yet"));
        case CalculatorReport::nothingToPaste:
            return toast(localized("IslandReport", "No number on the clipboard"));
        case CalculatorReport::tooLongToPaste:
            return toast(localized("IslandReport", "The number on the clipboard is too long"));
        case CalculatorReport::copiedWithoutAccessibility:
            return toast(copiedWithoutAccessibility());
        case CalculatorReport::inserted:
        case CalculatorReport::dismissed:
            return foldWhenOpenAndUnpinned();
    }
}

void IslandReports::show(EmojiReport report) {
    switch (report) {
        case EmojiReport::copied:
            return toast(localized("IslandReport", "Copied"));
        case EmojiReport::copiedWithoutAccessibility:
            return toast(copiedWithoutAccessibility());
        case EmojiReport::inserted:
        case EmojiReport::dismissed:
            return foldWhenOpenAndUnpinned();
    }
}

void IslandReports::show(const AppLauncherReport& report) {
    std::visit(
        Overloaded{
            [&](const AppLauncherReport::Opened& opened) {
                if (!opened.keepOpen)
                    foldWhenOpenAndUnpinned();
            },
            [&](const AppLauncherReport::Missing& missing) {
                toast(fmt::format(fmt::runtime(localized("IslandReport", "Couldn't find {}")),
                                  missing.name));
            },
            [&](const AppLauncherReport::CouldNotOpen& failed) {
                failure(fmt::format(fmt::runtime(localized("IslandReport", "Couldn't open {}")),
                                    failed.name));
            },
            [&](const AppLauncherReport::Revealed&) { foldWhenOpenAndUnpinned(); },
        },
        report.value);
}

void IslandReports::show(const FocusOutcome& outcome) {
    std::visit(
        Overloaded{
            [&](const FocusOutcome::On& on) {
                toast(fmt::format(fmt::runtime(localized("IslandReport", "{} is on")), on.name));
            },
            [&](const FocusOutcome::NotSetUp& notSetUp) {
                toast(fmt::format(
                    fmt::runtime(localized("IslandReport", "Set up {} in system settings first")),
                    focusModeTitle(notSetUp.mode)));
            },
            [&](const FocusOutcome::Missing& missing) {
                toast(fmt::format(
                    fmt::runtime(localized("IslandReport", "There's no {} Focus on this computer")),
                    focusModeTitle(missing.mode)));
            },
            [&](const FocusOutcome::Off&) { toast(localized("IslandReport", "Focus is off")); },
            [&](const FocusOutcome::Failed&) {
                toast(localized("IslandReport", "Couldn't change Focus"));
            },
            // The helper's own prompt and a request that changed nothing say nothing.
            [](const FocusOutcome::NeedsHelper&) {},
            [](const FocusOutcome::Quiet&) {},
        },
        outcome.value);
}

}  // namespace korvane
