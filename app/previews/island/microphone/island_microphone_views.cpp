#include "app/previews/island/microphone/island_microphone_views.h"

#include <QObject>
#include <QUrl>
#include <memory>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/microphone/preview_microphone.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/island_model.h"
#include "island/views/island_actions_object.h"
#include "island/views/microphone/island_microphone_button_model.h"
#include "island/views/microphone/island_microphone_page_model.h"
#include "island/views/microphone/island_microphone_strip_model.h"
#include "platform/platform_ports.h"
#include "platform/sim/files/defaults_store_sim.h"
#include "settings/app_settings.h"

namespace korvane::app {
namespace {

struct PagePreviewState {
    bool muted = false;
    int inputs = 0;
    int listeners = 0;
};

// What the page reads of the island content's view model: the page model over a microphone of
// the preview's own, its icon file in a folder made for the picture.
class IslandMicrophonePagePreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* microphone READ microphone CONSTANT)

public:
    IslandMicrophonePagePreview(const platform::PlatformPorts& ports, PagePreviewState state)
        : settings_(defaults_.standard(),
                    AppSettingsPlatform{defaults_, ports.paths, ports.mainQueue}) {
        const std::vector<MicrophoneService::InputDevice> inputs = {
            {1, "alsa_input.usb-Blue_Yeti", "Blue Yeti USB Microphone"},
            {2, "alsa_input.pci-0000_00_1f.3.analog-stereo", "Built-in Audio Analog Stereo"},
            {3, "bluez_input.headset", "WH-1000XM4 Headset"}};
        microphone_.devices.set({inputs.begin(), inputs.begin() + state.inputs});
        if (state.inputs >= 2)
            settings_.inputDeviceUID.set(inputs[1].uid);
        const std::vector<MicrophoneService::ListeningApp> apps = {{"firefox", "Firefox"},
                                                                   {"obs", "OBS Studio"},
                                                                   {"zoom", "Zoom Workplace"},
                                                                   {"audacity", "Audacity"}};
        microphone_.listeningApps.set({apps.begin(), apps.begin() + state.listeners});
        microphone_.isMuted.set(state.muted);
        page_ = std::make_unique<IslandMicrophonePageModel>(
            microphone_, settings_, actions_, [icon = icon_.file()](const std::string& program) {
                return program == "firefox" || program == "zoom" ? icon : std::string();
            });
    }

    QObject* microphone() const { return page_.get(); }

private:
    // Settings of the preview's own, so that what its presses write stays with it.
    platform::DefaultsStoreSim defaults_;
    AppSettings settings_;
    PreviewMicrophone microphone_;
    PreviewAppIcon icon_{QColor(0xff, 0x8a, 0x00)};
    IslandActionsObject actions_;
    std::unique_ptr<IslandMicrophonePageModel> page_;
};

// Three buttons side by side: at rest, with the Microphone page on show, and muted.
class IslandMicrophoneButtonsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* rest READ rest CONSTANT)
    Q_PROPERTY(QObject* selected READ selected CONSTANT)
    Q_PROPERTY(QObject* muted READ muted CONSTANT)

public:
    explicit IslandMicrophoneButtonsPreview(const platform::PlatformPorts& ports)
        : clock_(ports.mainQueue.clock().now()) {
        models_[1].tab.set(IslandTab::microphone);
        microphones_[2].isMuted.set(true);
        for (int i = 0; i < 3; ++i)
            buttons_[i] = std::make_unique<IslandMicrophoneButtonModel>(models_[i], microphones_[i],
                                                                        actions_);
    }

    QObject* rest() const { return buttons_[0].get(); }
    QObject* selected() const { return buttons_[1].get(); }
    QObject* muted() const { return buttons_[2].get(); }

private:
    ManualScheduler clock_;
    IslandModel models_[3] = {{pictureIslandMetrics(IslandEdge::top), clock_},
                              {pictureIslandMetrics(IslandEdge::top), clock_},
                              {pictureIslandMetrics(IslandEdge::top), clock_}};
    PreviewMicrophone microphones_[3];
    IslandActionsObject actions_;
    std::unique_ptr<IslandMicrophoneButtonModel> buttons_[3];
};

// The strip alone at one height, with an application listening whose icon it shows.
class IslandMicrophoneStripHeightPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* microphone READ microphone CONSTANT)
    Q_PROPERTY(double stripHeight MEMBER height_ CONSTANT)

public:
    explicit IslandMicrophoneStripHeightPreview(double height) : height_(height) {
        microphone_.isMuted.set(true);
        microphone_.listeningApps.set({{"zoom", "Zoom Workplace"}});
        strip_ = std::make_unique<IslandMicrophoneStripModel>(
            microphone_, [icon = icon_.file()](const std::string&) { return icon; });
    }

    QObject* microphone() const { return strip_.get(); }

private:
    double height_;
    PreviewMicrophone microphone_;
    PreviewAppIcon icon_{QColor(0x3b, 0x82, 0xf6)};
    std::unique_ptr<IslandMicrophoneStripModel> strip_;
};

}  // namespace

void registerIslandMicrophoneViews(ViewRegistry& registry) {
    for (const auto& [name, height] : {std::pair{"IslandMicrophoneStrip-24pt", 24.0},
                                       std::pair{"IslandMicrophoneStrip-40pt", 40.0}}) {
        const Result<void> added = registry.add(
            {name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMicrophoneStripPreview.qml")),
             [height = height](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandMicrophoneStripHeightPreview>(height);
             },
             QSize(220, static_cast<int>(height))});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    const struct {
        const char* name;
        PagePreviewState state;
    } pages[] = {
        {"IslandMicrophonePage-no-inputs", {.muted = false, .inputs = 0, .listeners = 0}},
        {"IslandMicrophonePage-two-inputs", {.muted = false, .inputs = 2, .listeners = 1}},
        {"IslandMicrophonePage-muted", {.muted = true, .inputs = 3, .listeners = 4}},
        {"IslandMicrophonePage-three-inputs", {.muted = false, .inputs = 3, .listeners = 4}},
    };
    for (const auto& page : pages) {
        const Result<void> added = registry.add(
            {page.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMicrophonePagePreview.qml")),
             [state =
                  page.state](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandMicrophonePagePreview>(ports, state);
             },
             QSize(804, 170)});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
    const Result<void> added = registry.add(
        {"IslandMicrophoneButton-looks",
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandMicrophoneButtonsPreview.qml")),
         [](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             return std::make_unique<IslandMicrophoneButtonsPreview>(ports);
         },
         QSize(140, 48)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace korvane::app

#include "island_microphone_views.moc"
