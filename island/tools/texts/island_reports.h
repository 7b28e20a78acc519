#pragma once

// IslandReports: the island's answers to the outcome reports of the screenshot, screen-recording,
// calculator, emoji, app-launcher and Focus services and of the file manager: a short message in
// the island (a toast, in the interface language), a fold, or for an app that could not be opened
// or files that could not be shown while the island is not open, a failure notice. A report
// without a message shows none.
//
// The island controller owns one over its model and stage and calls installHooks() once in its
// set-up; the Focus tool's own actions hand their outcomes to show() too. Main thread only. The
// hooks it installs do nothing once it is gone.

#include <memory>
#include <string>

#include "core/result.h"

namespace korvane {

namespace platform {
class FileViewer;
}

class AppLauncherService;
class CalculatorService;
class EmojiService;
class FocusService;
class IslandCaptureStage;
class IslandModel;
class ScreenRecordingService;
class ScreenshotService;
enum class CalculatorReport;
enum class EmojiReport;
struct AppLauncherReport;
struct FocusOutcome;
struct ScreenRecordingReport;
struct ScreenshotReport;

// The services whose reports the island shows; each outlives the reports.
struct IslandReportingServices {
    ScreenshotService& screenshots;
    ScreenRecordingService& recording;
    CalculatorService& calculator;
    EmojiService& emoji;
    AppLauncherService& apps;
    FocusService& focus;
    // Where "Show in File Manager" goes; none: nothing to hear from.
    platform::FileViewer* files = nullptr;
};

class IslandReports {
public:
    IslandReports(IslandModel& model, IslandCaptureStage& stage);
    IslandReports(const IslandReports&) = delete;
    IslandReports& operator=(const IslandReports&) = delete;

    // Sets the `report` hook of each service to the matching show().
    void installHooks(IslandReportingServices services);

    void show(const ScreenshotReport& report);
    void show(const ScreenRecordingReport& report);
    void show(CalculatorReport report);
    void show(EmojiReport report);
    void show(const AppLauncherReport& report);
    void show(const FocusOutcome& outcome);
    // Files or a folder the file manager could not show (`error` as the file viewer gives it).
    void showFilesNotShown(const Error& error);

private:
    void toast(std::string text);
    // A toast while the island is open, else a failure notice from the ridud.
    void failure(std::string text);
    void foldWhenOpenAndUnpinned();

    IslandModel& model_;
    IslandCaptureStage& stage_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
