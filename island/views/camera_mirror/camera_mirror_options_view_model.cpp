#include "island/views/camera_mirror/camera_mirror_options_view_model.h"

#include <QCoreApplication>
#include <QVariantMap>

#include "core/localized.h"
#include "island/layout/buttons/island_record_menu.h"
#include "settings/app_settings.h"
#include "tools/camera_mirror/camera_mirror_service.h"

namespace korvane {
namespace {

constexpr CameraMirrorSize kOptionSizes[] = {CameraMirrorSize::small, CameraMirrorSize::medium,
                                             CameraMirrorSize::large};

QString optionsText(std::string_view text) {
    return QCoreApplication::translate("CameraMirror", std::string(text).c_str());
}

QString cameraSymbol(CameraMirrorDevice::Kind kind) {
    switch (kind) {
        case CameraMirrorDevice::Kind::laptop:
            return QStringLiteral("laptopcomputer");
        case CameraMirrorDevice::Kind::desktop:
            return QStringLiteral("desktopcomputer");
        case CameraMirrorDevice::Kind::iPhone:
            return QStringLiteral("iphone");
        case CameraMirrorDevice::Kind::external:
            return QStringLiteral("web.camera");
    }
    return QStringLiteral("web.camera");
}

std::string_view shapeTitle(CameraMirrorShape shape) {
    switch (shape) {
        case CameraMirrorShape::rectangle:
            return localizable("CameraMirror", "Rectangle");
        case CameraMirrorShape::square:
            return localizable("CameraMirror", "Square");
        case CameraMirrorShape::circle:
            return localizable("CameraMirror", "Circle");
    }
    return localizable("CameraMirror", "Rectangle");
}

std::string_view sizeKey(CameraMirrorSize size) {
    switch (size) {
        case CameraMirrorSize::small:
            return "small";
        case CameraMirrorSize::medium:
            return "medium";
        case CameraMirrorSize::large:
            return "large";
    }
    return "medium";
}

}  // namespace

CameraMirrorOptionsViewModel::CameraMirrorOptionsViewModel(CameraMirrorService& service,
                                                           AppSettings& settings,
                                                           CameraMirrorOptionsActions actions,
                                                           bool canHideFromSharing, QObject* parent)
    : QObject(parent),
      service_(service),
      settings_(settings),
      actions_(std::move(actions)),
      canHideFromSharing_(canHideFromSharing) {
    const auto notify = [this](const auto&) { emit changed(); };
    subscriptions_.push_back(service_.devices.subscribe(notify));
    subscriptions_.push_back(service_.selectedDeviceID.subscribe(notify));
    subscriptions_.push_back(settings_.cameraMirrorShape.subscribe(notify));
    subscriptions_.push_back(settings_.cameraMirrorHeight.subscribe(notify));
    subscriptions_.push_back(settings_.cameraMirrorFlips.subscribe(notify));
    subscriptions_.push_back(settings_.cameraMirrorGuides.subscribe(notify));
    subscriptions_.push_back(settings_.hideFromScreenSharing.subscribe(notify));
}

CameraMirrorOptionsViewModel::~CameraMirrorOptionsViewModel() = default;

QVariantList CameraMirrorOptionsViewModel::cameras() const {
    const std::optional<std::string> selected = service_.selectedDeviceID.get();
    QVariantList rows;
    for (const CameraMirrorDevice& device : service_.devices.get()) {
        rows.append(QVariantMap{
            {QStringLiteral("id"), QString::fromStdString(device.id)},
            {QStringLiteral("name"), QString::fromStdString(device.name)},
            {QStringLiteral("symbol"), cameraSymbol(device.kind)},
            {QStringLiteral("selected"), selected && *selected == device.id},
        });
    }
    return rows;
}

QVariantList CameraMirrorOptionsViewModel::shapes() const {
    const CameraMirrorShape chosen = settings_.cameraMirrorShape.get();
    QVariantList rows;
    for (const CameraMirrorShape shape : allCameraMirrorShapes) {
        const QString key = QString::fromUtf8(rawValue(shape).data(), rawValue(shape).size());
        rows.append(QVariantMap{
            {QStringLiteral("key"), key},
            {QStringLiteral("title"), optionsText(shapeTitle(shape))},
            {QStringLiteral("symbol"), key},
            {QStringLiteral("isOn"), shape == chosen},
        });
    }
    return rows;
}

QVariantList CameraMirrorOptionsViewModel::sizes() const {
    const std::optional<CameraMirrorSize> current =
        cameraMirrorSizeForHeight(settings_.cameraMirrorHeight.get());
    QVariantList rows;
    for (const CameraMirrorSize size : kOptionSizes) {
        rows.append(QVariantMap{
            {QStringLiteral("key"), QString::fromUtf8(sizeKey(size).data(), sizeKey(size).size())},
            {QStringLiteral("title"), optionsText(cameraMirrorSizeTitle(size))},
            {QStringLiteral("isOn"), current == size},
        });
    }
    return rows;
}

bool CameraMirrorOptionsViewModel::flips() const {
    return settings_.cameraMirrorFlips.get();
}
void CameraMirrorOptionsViewModel::setFlips(bool on) {
    settings_.cameraMirrorFlips.set(on);
}
bool CameraMirrorOptionsViewModel::guides() const {
    return settings_.cameraMirrorGuides.get();
}
void CameraMirrorOptionsViewModel::setGuides(bool on) {
    settings_.cameraMirrorGuides.set(on);
}
QList<IslandToggleRow> CameraMirrorOptionsViewModel::toggles() const {
    const auto row = [](const char* title, const char* onSymbol, const char* offSymbol, bool on) {
        const QString shown = optionsText(title);
        return IslandToggleRow{
            .title = shown,
            .symbol = QString::fromLatin1(on ? onSymbol : offSymbol),
            .isOn = on,
            .help = QString::fromStdString(islandRecordingToggleHelp(shown.toStdString(), on)),
            .value = QString::fromStdString(islandRecordingToggleValue(on))};
    };
    return {row(localizable("CameraMirror", "Mirror Image"), "flip.horizontal.fill",
                "flip.horizontal", flips()),
            row(localizable("CameraMirror", "Framing Guides"), "rectangle.split.3x3.fill",
                "rectangle.split.3x3", guides())};
}

void CameraMirrorOptionsViewModel::flipToggle(int index) {
    if (index == 0)
        setFlips(!flips());
    else if (index == 1)
        setGuides(!guides());
}

QString CameraMirrorOptionsViewModel::settingsTitle() const {
    return QCoreApplication::translate("CameraMirror", "Camera Mirror Settings\u2026");
}

void CameraMirrorOptionsViewModel::openSettings() {
    if (actions_.openSettings)
        actions_.openSettings();
}

bool CameraMirrorOptionsViewModel::hiddenFromSharing() const {
    return canHideFromSharing_ && settings_.hideFromScreenSharing.get();
}

void CameraMirrorOptionsViewModel::selectCamera(const QString& id) {
    service_.selectDevice(id.toStdString());
}

void CameraMirrorOptionsViewModel::chooseShape(const QString& key) {
    if (const auto shape = cameraMirrorShapeFromRawValue(key.toStdString()))
        settings_.cameraMirrorShape.set(*shape);
}

void CameraMirrorOptionsViewModel::chooseSize(const QString& key) {
    for (const CameraMirrorSize size : kOptionSizes) {
        if (key.toStdString() == sizeKey(size) && actions_.setSize)
            actions_.setSize(size);
    }
}

void CameraMirrorOptionsViewModel::contentResized() {
    if (actions_.contentResized)
        actions_.contentResized();
}

}  // namespace korvane

#include "moc_camera_mirror_options_view_model.cpp"
