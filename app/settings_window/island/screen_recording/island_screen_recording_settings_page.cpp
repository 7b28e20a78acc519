#include "app/settings_window/island/screen_recording/island_screen_recording_settings_page.h"

#include "core/localized.h"
#include "platform/files/file_chooser.h"
#include "settings/app_settings.h"
#include "settings/capture/screen_recording_format.h"

namespace korvane {
namespace {
constexpr std::int64_t kFrameRates[] = {30, 60};
}  // namespace

void islandScreenCaptureRow(SettingsForm& form, bool allowed) {
    if (allowed) {
        form.value("screenCapture", localized("IslandScreenRecordingSettings", "Screen Recording"),
                   localized("IslandScreenRecordingSettings", "Allowed"));
        return;
    }
    // The capture reads the X display itself; where it refuses, no setting can allow it.
    form.value("screenCapture", localized("IslandScreenRecordingSettings", "Screen Recording"),
               localized("IslandScreenRecordingSettings",
                         "This display can't be captured. Korvane captures X11 "
                         "sessions; start one to take screenshots and recordings."),
               true);
}

void chooseIslandFolder(const IslandSettingsServices& services, const std::string& current,
                        std::function<void(const std::string&)> store) {
    if (services.fileChooser == nullptr)
        return;
    platform::FileChooserRequest request;
    request.chooseFiles = false;
    request.chooseFolders = true;
    request.canCreateFolders = true;
    if (!current.empty())
        request.startFolder = current;
    request.prompt = localized("IslandScreenRecordingSettings", "Choose");
    services.fileChooser->choose(
        request, [store = std::move(store)](std::vector<std::filesystem::path> paths) {
            if (!paths.empty())
                store(paths.front().string());
        });
}

IslandScreenRecordingSettingsPage::IslandScreenRecordingSettingsPage(
    const IslandSettingsServices& services)
    : services_(services), screenCaptureAllowed_(services.screenCaptureAllowed()) {
    AppSettings& settings = services.settings;
    follow(settings.screenRecordingMicrophone);
    follow(settings.screenRecordingSystemAudio);
    follow(settings.screenRecordingShowsClicks);
    follow(settings.screenRecordingCountsDown);
    follow(settings.screenRecordingFramesPerSecond);
    follow(settings.screenRecordingFormat);
    follow(settings.screenRecordingFolder);
}

void IslandScreenRecordingSettingsPage::appeared() {
    screenCaptureAllowed_ = services_.screenCaptureAllowed();
    changed();
}

void IslandScreenRecordingSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    form.section({}, localized("IslandScreenRecordingSettings",
                               "While a recording runs, the Island shows a red dot and the time: "
                               "point at it to pause, stop or discard."));
    form.toggle("microphone", localized("IslandScreenRecordingSettings", "Record the Microphone"),
                localized("IslandScreenRecordingSettings",
                          "Your voice over the recording — the microphone dictation uses."),
                settings.screenRecordingMicrophone.get(),
                [&settings](bool on) { settings.screenRecordingMicrophone.set(on); });
    form.toggle("systemAudio", localized("IslandScreenRecordingSettings", "Record System Audio"),
                localized("IslandScreenRecordingSettings",
                          "What this computer is playing. Korvane's own sounds are left out."),
                settings.screenRecordingSystemAudio.get(),
                [&settings](bool on) { settings.screenRecordingSystemAudio.set(on); });
    form.toggle("showsClicks", localized("IslandScreenRecordingSettings", "Show Clicks"),
                localized("IslandScreenRecordingSettings",
                          "A ring where each click lands — for tutorials and bug reports."),
                settings.screenRecordingShowsClicks.get(),
                [&settings](bool on) { settings.screenRecordingShowsClicks.set(on); });
    form.toggle("countsDown",
                localized("IslandScreenRecordingSettings", "Count Down Before Recording"),
                localized("IslandScreenRecordingSettings",
                          "Three seconds to get ready, counted down on the screen and on the "
                          "Island."),
                settings.screenRecordingCountsDown.get(),
                [&settings](bool on) { settings.screenRecordingCountsDown.set(on); });
    int rate = -1;
    for (std::size_t i = 0; i < std::size(kFrameRates); ++i)
        if (settings.screenRecordingFramesPerSecond.get() == kFrameRates[i])
            rate = static_cast<int>(i);
    // Format names, not looked up.
    form.picker("frameRate", localized("IslandScreenRecordingSettings", "Frame Rate"),
                {"30 fps", "60 fps"}, rate, [&settings](int index) {
                    settings.screenRecordingFramesPerSecond.set(
                        kFrameRates[static_cast<std::size_t>(index)]);
                });
    const auto formats = allCasesIn(kScreenRecordingFormatRawValues);
    std::vector<std::string> formatTitles;
    for (ScreenRecordingFormat format : formats)
        formatTitles.push_back(screenRecordingFormatTitle(format));
    form.picker("format", localized("IslandScreenRecordingSettings", "Format"), formatTitles,
                static_cast<int>(settings.screenRecordingFormat.get()),
                [&settings, formats](int index) {
                    settings.screenRecordingFormat.set(formats[static_cast<std::size_t>(index)]);
                });
    const std::string folder = settings.screenRecordingFolder.get();
    form.folder("folder", localized("IslandScreenRecordingSettings", "Folder"), folder,
                [&services = services_, folder] {
                    chooseIslandFolder(services, folder,
                                       [&settings = services.settings](const std::string& path) {
                                           settings.screenRecordingFolder.set(path);
                                       });
                });
    islandScreenCaptureRow(form, screenCaptureAllowed_);
}

}  // namespace korvane
