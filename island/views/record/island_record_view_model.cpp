#include "island/views/record/island_record_view_model.h"

#include <chrono>

#include "core/format/format_locale.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/capture/island_recording_actions.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_record_menu.h"
#include "island/tools/island_tool.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_actions_object.h"
#include "settings/capture/capture_settings.h"

namespace korvane {
namespace {

using RecordStatusKind = ScreenRecordingService::Status::Kind;

QString recordText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each change of the pulse eases in and out over this long.
constexpr int kRecordPulseMilliseconds = 400;

Setting<bool>& recordingOptionSetting(CaptureSettings& settings, IslandRecordingOption option) {
    switch (option) {
        case IslandRecordingOption::microphone:
            return settings.screenRecordingMicrophone;
        case IslandRecordingOption::systemAudio:
            return settings.screenRecordingSystemAudio;
        case IslandRecordingOption::showsClicks:
            return settings.screenRecordingShowsClicks;
    }
    return settings.screenRecordingMicrophone;
}

}  // namespace

IslandRecordViewModel::IslandRecordViewModel(IslandModel& model, ScreenRecordingService* recorder,
                                             CaptureSettings* settings,
                                             IslandActionsObject& actions, QObject* parent)
    : IslandMenuToolModel(model, model.isRecordMenuOpen, IslandTool::screenRecording, actions,
                          parent),
      recorder_(recorder),
      settings_(settings) {
    if (recorder_)
        watches_.push_back(recorder_->status.subscribe(
            [this](const ScreenRecordingService::Status&) { follow(); }));
    if (settings_) {
        const auto flipped = [this](bool) { emit togglesChanged(); };
        for (const IslandRecordingToggleLook& toggle : islandRecordingToggles())
            watches_.push_back(
                recordingOptionSetting(*settings_, toggle.option).subscribe(flipped));
    }
    connect(&actions, &IslandActionsObject::recordChanged, this, [this] { emit lookChanged(); });
    follow();
}

IslandRecordViewModel::~IslandRecordViewModel() = default;

ScreenRecordingService::Status IslandRecordViewModel::status() const {
    return recorder_ ? recorder_->status.get() : ScreenRecordingService::Status{};
}

void IslandRecordViewModel::follow() {
    const ScreenRecordingService::Status now = status();
    // Only the idle button is held for the menu: a hold under way when the status moves on goes.
    if (now.kind != RecordStatusKind::idle)
        cancelHold();
    switch (now.kind) {
        case RecordStatusKind::countingDown:
            // The quarter-second schedule starts when the countdown look first shows.
            if (scheduledFor_ != RecordStatusKind::countingDown)
                redrawTimer_ =
                    model().scheduler().every(kIslandRecordCountdownRedraw, [this] { redraw(); });
            break;
        case RecordStatusKind::recording:
            scheduleClock();
            break;
        case RecordStatusKind::idle:
        case RecordStatusKind::finishing:
            redrawTimer_.reset();
            break;
    }
    scheduledFor_ = now.kind;
    redraw();
}

void IslandRecordViewModel::scheduleClock() {
    const ScreenRecordingService::Status now = status();
    const WallTime at = model().scheduler().clock().now();
    const WallTime next = islandRecordClockNextRedraw(now.clock, at);
    redrawTimer_ =
        model().scheduler().after(std::chrono::duration_cast<Duration>(next - at), [this] {
            redraw();
            scheduleClock();
        });
}

void IslandRecordViewModel::redraw() {
    IslandRecordButtonLook look = islandRecordButtonLook(status(), model().scheduler().clock().now(),
                                                         userFormatLocale());
    if (look == look_)
        return;
    look_ = std::move(look);
    emit lookChanged();
}

QString IslandRecordViewModel::buttonSymbol() const {
    return recordText(look_.symbol);
}

QString IslandRecordViewModel::buttonText() const {
    return look_.text ? QString::fromStdString(*look_.text) : QString();
}

IslandRecordViewModel::Capsule IslandRecordViewModel::capsule() const {
    switch (look_.capsule) {
        case IslandRecordCapsule::none:
            return NoCapsule;
        case IslandRecordCapsule::recordingRed:
            return RecordingRed;
        case IslandRecordCapsule::orange:
            return Orange;
    }
    return NoCapsule;
}

QString IslandRecordViewModel::buttonHelp() const {
    return QString::fromStdString(look_.help);
}

QString IslandRecordViewModel::buttonValue() const {
    return look_.accessibilityValue ? QString::fromStdString(*look_.accessibilityValue) : QString();
}

bool IslandRecordViewModel::idle() const {
    return status().kind == RecordStatusKind::idle;
}

int IslandRecordViewModel::pulseDuration() const {
    return kRecordPulseMilliseconds;
}

Size IslandRecordViewModel::menuSize() const {
    return kIslandRecordMenuSize;
}

QList<IslandTileRow> IslandRecordViewModel::modeTiles() const {
    QList<IslandTileRow> tiles;
    for (const IslandRecordModeTile& tile : islandRecordModeTiles())
        tiles.append(IslandTileRow{.title = QString::fromStdString(tile.title),
                                   .symbol = recordText(tile.symbol),
                                   .help = QString::fromStdString(tile.help)});
    return tiles;
}

QList<IslandToggleRow> IslandRecordViewModel::toggles() const {
    QList<IslandToggleRow> toggles;
    for (const IslandRecordingToggleLook& toggle : islandRecordingToggles()) {
        const bool on = settings_ && recordingOptionSetting(*settings_, toggle.option).get();
        toggles.append(IslandToggleRow{
            .title = QString::fromStdString(toggle.title),
            .symbol = recordText(on ? toggle.on : toggle.off),
            .isOn = on,
            .help = QString::fromStdString(islandRecordingToggleHelp(toggle.title, on)),
            .value = QString::fromStdString(islandRecordingToggleValue(on))});
    }
    return toggles;
}

bool IslandRecordViewModel::settingsShown() const {
    const IslandSettingsRequests* settings = actions().record().settings();
    return settings && settings->hasSettingsAt(islandRecordSettingsLink().destination);
}

QString IslandRecordViewModel::settingsTitle() const {
    return QString::fromStdString(islandRecordSettingsLink().title);
}

IslandPopOutPlace IslandRecordViewModel::placeCard(double originX, double originY, double width,
                                                   double height) const {
    return placePopOut(originX, originY, width, height, kIslandRecordingCardSize);
}

double IslandRecordViewModel::cardWidth() const {
    return kIslandRecordingCardSize.width;
}

void IslandRecordViewModel::chooseMode(int index) {
    const std::vector<IslandRecordModeTile> tiles = islandRecordModeTiles();
    if (index < 0 || index >= static_cast<int>(tiles.size()))
        return;
    // The menu is gone before the selector or the countdown shows.
    closeMenus();
    islandRecordingActions(actions().record()).start(tiles[static_cast<std::size_t>(index)].mode);
}

void IslandRecordViewModel::flipToggle(int index) {
    const std::vector<IslandRecordingToggleLook> toggles = islandRecordingToggles();
    if (!settings_ || index < 0 || index >= static_cast<int>(toggles.size()))
        return;
    Setting<bool>& setting =
        recordingOptionSetting(*settings_, toggles[static_cast<std::size_t>(index)].option);
    setting.set(!setting.get());
}

void IslandRecordViewModel::openRecordingSettings() {
    closeMenus();
    if (IslandSettingsRequests* settings = actions().record().settings())
        settings->openSettingsAt(islandRecordSettingsLink().destination);
}

}  // namespace korvane

#include "moc_island_record_view_model.cpp"
