#include "app/previews/island/microphone/island_microphone_strip_views.h"

#include <QColor>
#include <QUrl>
#include <chrono>

#include "app/previews/island/island_view_pictures.h"
#include "app/previews/island/microphone/preview_microphone.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "core/time/iso8601.h"
#include "island/island_model.h"
#include "island/views/shell/island_view_model.h"
#include "platform/platform_ports.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

// The clock, the microphone and the listening application's icon of one picture, living as long
// as its view model (their child).
struct MicrophoneStripPicture : QObject {
    explicit MicrophoneStripPicture(WallTime at) : clock(at) {}

    ManualScheduler clock;
    PreviewMicrophone microphone;
    PreviewAppIcon icon{QColor(0xff, 0x8a, 0x00)};
};

std::unique_ptr<QObject> microphoneStripIsland(bool listening, IslandPresentation presentation,
                                               IslandEdge edge) {
    auto picture = std::make_unique<MicrophoneStripPicture>(*parseIso8601("2026-06-11T09:30:00Z"));
    picture->microphone.isMuted.set(true);
    if (listening)
        picture->microphone.listeningApps.set(
            {{"/usr/bin/firefox", "Firefox"}, {"/usr/bin/obs", "OBS Studio"}});
    auto model = std::make_unique<IslandModel>(pictureIslandMetrics(edge), picture->clock);
    const std::string icon = picture->icon.file();
    auto viewModel = std::make_unique<IslandViewModel>(
        *model, IslandViewParts{.microphone = &picture->microphone,
                                .listeningAppIcon = [icon](const std::string&) { return icon; }});
    IslandActivity activity;
    activity.ridudCarries = true;
    activity.microphoneMuted = true;
    viewModel->setActivity(activity);
    model->presentation.set(presentation);
    viewModel->keepModel(std::move(model));
    picture.release()->setParent(viewModel.get());
    return viewModel;
}

}  // namespace

void registerIslandMicrophoneStripViews(ViewRegistry& registry) {
    using P = IslandPresentation;
    const struct {
        const char* name;
        bool listening;
        IslandPresentation presentation = IslandPresentation::compact;
        IslandEdge edge = IslandEdge::top;
    } shown[] = {{"IslandMicrophoneStrip-nobody-listening", false},
                 {"IslandMicrophoneStrip-app-listening", true},
                 {"IslandMicrophonePeek-top", true, P::peek, IslandEdge::top},
                 {"IslandMicrophonePeek-bottom", false, P::peek, IslandEdge::bottom}};
    for (const auto& item : shown) {
        const Result<void> added = registry.add(
            {item.name,
             QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandView.qml")),
             [item](const platform::PlatformPorts&) {
                 return microphoneStripIsland(item.listening, item.presentation, item.edge);
             },
             {},
             600ms});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app
