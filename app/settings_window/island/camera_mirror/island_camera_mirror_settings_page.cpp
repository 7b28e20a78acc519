#include "app/settings_window/island/camera_mirror/island_camera_mirror_settings_page.h"

#include "core/localized.h"
#include "core/scheduling/executor.h"
#include "settings/app_settings.h"
#include "tools/camera_mirror/camera_mirror_service.h"

namespace korvane {
namespace {

std::string shapeTitle(CameraMirrorShape shape) {
    switch (shape) {
        case CameraMirrorShape::rectangle:
            return localized("IslandCameraMirrorSettings", "Rectangle");
        case CameraMirrorShape::square:
            return localized("IslandCameraMirrorSettings", "Square");
        case CameraMirrorShape::circle:
            return localized("IslandCameraMirrorSettings", "Circle");
    }
    return {};
}

}  // namespace

IslandCameraMirrorSettingsPage::IslandCameraMirrorSettingsPage(
    const IslandSettingsServices& services)
    : services_(services) {
    AppSettings& settings = services.settings;
    follow(settings.cameraMirrorShape);
    follow(settings.cameraMirrorFlips);
    follow(settings.cameraMirrorGuides);
    follow(settings.cameraMirrorPlace);
    if (services.camera) {
        follow(services.camera->devices);
        follow(services.camera->selectedDeviceID);
    }
    readAccess();
}

void IslandCameraMirrorSettingsPage::readAccess() {
    if (services_.camera)
        access_ = services_.camera->camera().authorization();
}

void IslandCameraMirrorSettingsPage::appeared() {
    if (services_.camera)
        services_.camera->refreshDevices();
    readAccess();
    changed();
}

void IslandCameraMirrorSettingsPage::becameActive() {
    readAccess();
    changed();
}

void IslandCameraMirrorSettingsPage::build(SettingsForm& form) {
    AppSettings& settings = services_.settings;
    CameraMirrorService* camera = services_.camera;
    form.section({}, localized("IslandCameraMirrorSettings",
                               "The camera is on only while the mirror is on screen, and never "
                               "while this computer is locked. Nothing is recorded or saved. "
                               "Keyboard shortcuts are in Settings ▸ Shortcut."));
    const auto devices = camera ? camera->devices.get() : std::vector<CameraMirrorDevice>();
    if (devices.empty()) {
        form.value("camera", localized("IslandCameraMirrorSettings", "Camera"),
                   localized("IslandCameraMirrorSettings", "No camera connected"));
    } else {
        std::vector<std::string> names;
        int current = 0;
        const auto& selected = camera->selectedDeviceID.get();
        for (std::size_t i = 0; i < devices.size(); ++i) {
            names.push_back(devices[i].name);
            if (selected && devices[i].id == *selected)
                current = static_cast<int>(i);
        }
        // Showing the first camera while none is chosen writes nothing.
        form.picker("camera", localized("IslandCameraMirrorSettings", "Camera"), names, current,
                    [camera, devices](int index) {
                        camera->selectDevice(devices[static_cast<std::size_t>(index)].id);
                    });
    }
    std::vector<std::string> shapes;
    for (CameraMirrorShape shape : allCameraMirrorShapes)
        shapes.push_back(shapeTitle(shape));
    Executor& queue = services_.mainQueue;
    form.segmented(
        "shape", localized("IslandCameraMirrorSettings", "Shape"), shapes,
        static_cast<int>(settings.cameraMirrorShape.get()), [&settings, &queue](int index) {
            const CameraMirrorShape chosen = allCameraMirrorShapes[static_cast<std::size_t>(index)];
            queue.post([&settings, chosen] { settings.cameraMirrorShape.set(chosen); });
        });
    form.toggle("flips", localized("IslandCameraMirrorSettings", "Mirror Image"),
                localized("IslandCameraMirrorSettings",
                          "Shows you the way a mirror does. Others on a call still see you the "
                          "right way round."),
                settings.cameraMirrorFlips.get(),
                [&settings](bool on) { settings.cameraMirrorFlips.set(on); });
    form.toggle("guides", localized("IslandCameraMirrorSettings", "Framing Guides"),
                localized("IslandCameraMirrorSettings",
                          "Lines across the picture in thirds, to line yourself up for a "
                          "call."),
                settings.cameraMirrorGuides.get(),
                [&settings](bool on) { settings.cameraMirrorGuides.set(on); });
    const std::string accessTitle = localized("IslandCameraMirrorSettings", "Camera Access");
    switch (access_) {
        case platform::CameraAuthorization::notDetermined:
            form.value("access", accessTitle,
                       localized("IslandCameraMirrorSettings",
                                 "Asked the first time you open the mirror"));
            break;
        case platform::CameraAuthorization::authorized:
            form.value("access", accessTitle, localized("IslandCameraMirrorSettings", "Allowed"));
            break;
        case platform::CameraAuthorization::denied:
            // The video device is open only to its group.
            form.value("access", accessTitle,
                       localized("IslandCameraMirrorSettings",
                                 "The camera refuses your account. Add yourself to the video "
                                 "group, then log out and back in."),
                       true);
            break;
    }
    form.button(
        "putBack", localized("IslandCameraMirrorSettings", "Put Back Under the Island"),
        [reset = services_.resetCameraMirrorPlace, &settings] {
            if (reset)
                reset();
            else
                settings.cameraMirrorPlace.set(std::nullopt);
        },
        settings.cameraMirrorPlace.get().has_value());
}

}  // namespace korvane
