#include "app/previews/island/camera_mirror/camera_mirror_views.h"

#include <QImage>
#include <QLinearGradient>
#include <QObject>
#include <QPainter>
#include <QRadialGradient>

#include "core/logger.h"
#include "island/views/camera_mirror/camera_mirror_options_view_model.h"
#include "island/views/camera_mirror/camera_mirror_view_model.h"
#include "island/views/camera_mirror/island_camera_mirror_button_model.h"
#include "island/views/home/widgets/capture/island_camera_mirror_widget_model.h"
#include "island/views/island_actions_object.h"
#include "platform/platform_ports.h"
#include "platform/sim/media/camera_capture_sim.h"
#include "settings/app_settings.h"
#include "tools/camera_mirror/camera_mirror_controller.h"
#include "tools/camera_mirror/camera_mirror_service.h"

namespace korvane::app {
namespace {

// A picture for the camera to show: a lit backdrop with a head and shoulders in it.
std::shared_ptr<const platform::CameraFrame> previewPicture() {
    auto image = std::make_shared<QImage>(640, 360, QImage::Format_RGB32);
    QPainter painter(image.get());
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wall(0, 0, 640, 360);
    wall.setColorAt(0, QColor(0x6b, 0x8f, 0xb3));
    wall.setColorAt(1, QColor(0x2c, 0x3e, 0x50));
    painter.fillRect(image->rect(), wall);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x3a, 0x4a, 0x6a));
    painter.drawEllipse(QRectF(190, 250, 260, 220));
    QRadialGradient face(QPointF(320, 170), 80);
    face.setColorAt(0, QColor(0xf1, 0xc2, 0x9a));
    face.setColorAt(1, QColor(0xc8, 0x90, 0x6a));
    painter.setBrush(face);
    painter.drawEllipse(QRectF(255, 90, 130, 165));
    painter.end();
    auto frame = std::make_shared<platform::CameraFrame>();
    frame->width = image->width();
    frame->height = image->height();
    frame->bytesPerLine = static_cast<int>(image->bytesPerLine());
    frame->data = image->constBits();
    frame->owner = image;
    return frame;
}

enum class Shown { live, starting, asking, paused, noCamera, denied, failed };

// The mirror's world in a preview: a scripted camera, its service and the settings, owned by
// the view model (as its QObject child it goes after it).
class CameraMirrorPreview : public QObject {
public:
    CameraMirrorPreview(const platform::PlatformPorts& ports, Shown shown, CameraMirrorShape shape,
                        bool guides)
        : settings(ports.defaults.standard(),
                   AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}) {
        settings.cameraMirrorShape.set(shape);
        settings.cameraMirrorGuides.set(guides);
        settings.cameraMirrorFlips.set(true);
        if (shown != Shown::noCamera)
            camera.list = {{"usb-Integrated_Camera", "Integrated Camera",
                            platform::CameraDevice::Kind::laptop}};
        if (shown == Shown::asking)
            camera.access = platform::CameraAuthorization::notDetermined;
        if (shown == Shown::denied)
            camera.access = platform::CameraAuthorization::denied;
        if (shown == Shown::paused)
            service.pauses.insert(CameraMirrorPause::locked);
        service.wanted = true;
        service.refreshDevices();
        service.apply();
        if (shown == Shown::live) {
            camera.feed.publish(previewPicture());
            camera.finishStart(16.0 / 9.0);
        } else if (shown == Shown::failed) {
            camera.finishStart(std::nullopt);
        }
    }

    AppSettings settings;
    platform::CameraCaptureSim camera;
    CameraMirrorService service{camera};
};

struct MirrorLook {
    const char* name;
    Shown shown;
    CameraMirrorShape shape;
    QSize size;
    bool guides = false;
    bool controls = false;
    bool optionsOpen = false;
};

void addCameraMirrorView(ViewRegistry& registry, const MirrorLook& look) {
    auto added = registry.add(
        {std::string("CameraMirrorView-") + look.name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/CameraMirrorView.qml")),
         [look](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview =
                 std::make_unique<CameraMirrorPreview>(ports, look.shown, look.shape, look.guides);
             auto viewModel = std::make_unique<CameraMirrorViewModel>(
                 preview->service, preview->settings, CameraMirrorActions{});
             // The preview's pointer stands still: the bar shows only where the look asks.
             // The bar shows where the look asks, and while the options are open.
             using Controls = CameraMirrorViewModel::Controls;
             viewModel->setControlsForPreview(look.controls      ? Controls::Shown
                                              : look.optionsOpen ? Controls::FollowPointer
                                                                 : Controls::Hidden);
             viewModel->setOptionsOpen(look.optionsOpen);
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         look.size, std::chrono::milliseconds(300)});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// The options over the preview's camera and a second one plugged in (or none), shown or hidden in
// screen sharing.
void addCameraMirrorOptions(ViewRegistry& registry, const char* name, bool cameras, bool hidden) {
    auto added = registry.add(
        {std::string("CameraMirrorOptionsView-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/CameraMirrorOptionsView.qml")),
         [cameras, hidden](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<CameraMirrorPreview>(
                 ports, cameras ? Shown::live : Shown::noCamera, CameraMirrorShape::rectangle,
                 false);
             if (cameras) {
                 preview->camera.list.push_back({"usb-Logitech_BRIO_Ultra_HD_Pro_Business_Webcam",
                                                 "Logitech BRIO Ultra HD Pro Business Webcam",
                                                 platform::CameraDevice::Kind::external});
                 preview->service.refreshDevices();
             }
             preview->settings.hideFromScreenSharing.set(hidden);
             // With no mirror shown, a size is only stored, as the controller does.
             AppSettings& settings = preview->settings;
             CameraMirrorOptionsActions actions{.setSize = [&settings](CameraMirrorSize size) {
                 settings.cameraMirrorHeight.set(cameraMirrorSizeHeight(size));
             }};
             // As on X11: the setting cannot keep the mirror out of other programs' captures.
             auto viewModel = std::make_unique<CameraMirrorOptionsViewModel>(
                 preview->service, preview->settings, std::move(actions), false);
             preview.release()->setParent(viewModel.get());
             return viewModel;
         },
         QSize()});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// The mirror as its tool button sees it, shown or not, with the island's requests sent nowhere;
// owned by the button's model.
class CameraMirrorButtonPreview : public QObject {
public:
    class Mirror final : public CameraMirrorController {
    public:
        void show(const std::optional<platform::Screen>&, Point) override { isShowing.set(true); }
        void hide() override { isShowing.set(false); }
    };

    Mirror mirror;
    IslandActionsObject actions;
};

void addCameraMirrorButton(ViewRegistry& registry, const char* name, bool showing) {
    auto added = registry.add(
        {std::string("IslandCameraMirrorButton-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandCameraMirrorButtonPreview.qml")),
         [showing](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<CameraMirrorButtonPreview>();
             if (showing)
                 preview->mirror.show(std::nullopt, {});
             auto button =
                 std::make_unique<IslandCameraMirrorButtonModel>(preview->mirror, preview->actions);
             preview.release()->setParent(button.get());
             return button;
         },
         QSize()});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

// The mirror's Home widget over a camera service with one camera listed; shown, the service is
// asked for the camera as the controller asks, so that the widget names it.
class CameraMirrorWidgetPreview : public QObject {
public:
    CameraMirrorWidgetPreview() { camera.list = {{.id = "usb-0c45", .name = "USB 2.0 Camera"}}; }

    CameraMirrorButtonPreview::Mirror mirror;
    platform::CameraCaptureSim camera;
    CameraMirrorService service{camera};
    IslandActionsObject actions;
};

void addCameraMirrorWidget(ViewRegistry& registry, const char* name, bool showing) {
    auto added = registry.add(
        {std::string("IslandCameraMirrorWidget-") + name,
         QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandCameraMirrorWidgetPreview.qml")),
         [showing](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
             auto preview = std::make_unique<CameraMirrorWidgetPreview>();
             if (showing) {
                 preview->mirror.show(std::nullopt, {});
                 preview->service.wanted = true;
                 preview->service.refreshDevices();
                 preview->service.apply();
             }
             auto widget = std::make_unique<IslandCameraMirrorWidgetModel>(
                 preview->mirror, &preview->service, preview->actions);
             preview.release()->setParent(widget.get());
             return widget;
         },
         QSize()});
    if (!added)
        Logger("app", "views").error("{}", added.error().message);
}

}  // namespace

void registerCameraMirrorViews(ViewRegistry& registry) {
    addCameraMirrorButton(registry, "off", false);
    addCameraMirrorButton(registry, "on", true);
    addCameraMirrorWidget(registry, "off", false);
    addCameraMirrorWidget(registry, "on", true);
    using Shape = CameraMirrorShape;
    const MirrorLook looks[] = {
        {"live", Shown::live, Shape::rectangle, {391, 220}},
        {"live-circle-guides", Shown::live, Shape::circle, {220, 220}, true},
        {"live-square-bar", Shown::live, Shape::square, {220, 220}, false, true},
        {"starting", Shown::starting, Shape::rectangle, {391, 220}},
        {"asking", Shown::asking, Shape::rectangle, {391, 220}},
        {"paused", Shown::paused, Shape::circle, {220, 220}},
        {"no-camera", Shown::noCamera, Shape::rectangle, {391, 220}},
        {"denied", Shown::denied, Shape::rectangle, {300, 200}},
        {"failed", Shown::failed, Shape::rectangle, {300, 200}, false, true},
        {"failed-small-circle", Shown::failed, Shape::circle, {150, 150}},
        {"failed-smallest", Shown::failed, Shape::square, {120, 120}},
        {"live-options-open", Shown::live, Shape::rectangle, {391, 220}, false, false, true},
        // Made larger by an edge, to a height that is no preset.
        {"live-resized-by-edge", Shown::live, Shape::rectangle, {480, 270}, false, true},
    };
    for (const MirrorLook& look : looks)
        addCameraMirrorView(registry, look);
    addCameraMirrorOptions(registry, "two-cameras", true, false);
    addCameraMirrorOptions(registry, "no-camera-hidden", false, true);
}

}  // namespace korvane::app
