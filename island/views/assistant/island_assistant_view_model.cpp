#include "island/views/assistant/island_assistant_view_model.h"

#include <chrono>

#include "assistant/coordinator/island_assistant_glance.h"
#include "core/format/format_locale.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/actions/assistant/island_assistant_requests.h"
#include "island/actions/settings/island_settings_requests.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_assistant_menu.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/strip/island_assistant_surface.h"
#include "island/strip/island_recording_dot.h"
#include "island/tools/texts/duration_text.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "island/views/island_actions_object.h"
#include "settings/settings_destination.h"

namespace korvane {
namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

IslandAssistantViewModel::IslandAssistantViewModel(IslandModel& model,
                                                   IslandAssistantGlance& glance,
                                                   IslandActionsObject& actions, bool reduceMotion,
                                                   QObject* parent)
    : IslandMenuToolModel(model, model.isAssistantMenuOpen, IslandTool::assistant, actions,
                          parent),
      glance_(glance),
      blink_(std::make_unique<IslandRecordingDotBlink>(model.scheduler(), reduceMotion)) {
    const auto follow = [this](const auto&) { emit changed(); };
    watches_.push_back(glance_.modes.subscribe(follow));
    watches_.push_back(glance_.startedAt.subscribe(follow));
    watches_.push_back(glance_.isMicMuted.subscribe(follow));
    watches_.push_back(glance_.title.subscribe(follow));
    // The dot and the elapsed time change every second, together.
    watches_.push_back(blink_->bright.subscribe([this](bool) { emit ticked(); }));
    watches_.push_back(
        model.scheduler().every(std::chrono::seconds(1), [this] { emit ticked(); }));
}

IslandAssistantViewModel::~IslandAssistantViewModel() = default;

bool IslandAssistantViewModel::listening() const {
    return !glance_.modes.get().empty();
}

QString IslandAssistantViewModel::modeSymbol() const {
    return qText(islandAssistantModeSymbol(glance_.leadingMode()));
}

bool IslandAssistantViewModel::hasStart() const {
    return glance_.startedAt.get().has_value();
}

QString IslandAssistantViewModel::elapsed() const {
    const std::optional<WallTime> start = glance_.startedAt.get();
    if (!start)
        return {};
    const double seconds =
        std::chrono::duration<double>(model().scheduler().clock().now() - *start).count();
    return QString::fromStdString(clockDurationText(seconds, userFormatLocale()));
}

bool IslandAssistantViewModel::dotBright() const {
    return blink_->bright.get();
}

double IslandAssistantViewModel::dotOpacity() const {
    return dotBright() ? 1.0 : kIslandRecordingDotDimOpacity;
}

QString IslandAssistantViewModel::title() const {
    return QString::fromStdString(glance_.title.get());
}

QString IslandAssistantViewModel::subtitle() const {
    return QString::fromStdString(glance_.subtitle());
}

QString IslandAssistantViewModel::microphoneTitle() const {
    return QString::fromStdString(islandAssistantPeekControls(glance_).microphoneTitle);
}

QString IslandAssistantViewModel::microphoneSymbol() const {
    return qText(islandAssistantPeekControls(glance_).microphoneSymbol);
}

QString IslandAssistantViewModel::openSymbol() const {
    return qText(islandAssistantPeekControls(glance_).openSymbol);
}

double IslandAssistantViewModel::stripSymbolSize(double height) const {
    return islandAssistantStripSymbolSize(height);
}

void IslandAssistantViewModel::send(const IslandAssistantAction& action) const {
    if (IslandAssistantRequests* requests = actions().record().assistant())
        requests->assistant(action);
}

void IslandAssistantViewModel::toggleMicrophone() const {
    send({IslandAssistantAction::Kind::toggleMicrophone});
}

void IslandAssistantViewModel::open() const {
    send(islandAssistantPeekControls(glance_).open);
}

void IslandAssistantViewModel::stop() const {
    if (const std::optional<IslandAssistantAction> stop = islandAssistantPeekControls(glance_).stop)
        send(*stop);
}

void IslandAssistantViewModel::tapCard() const {
    const std::optional<IslandMeetingAction> tap = islandAssistantPeekControls(glance_).cardTap;
    if (!tap)
        return;
    if (IslandMeetingRequests* requests = actions().record().meetings())
        requests->meeting(*tap);
}

QString IslandAssistantViewModel::buttonSymbol() const {
    return qText(islandAssistantButtonSymbol(listening()));
}

QString IslandAssistantViewModel::buttonHelp() const {
    return QString::fromStdString(islandAssistantButtonHelp(listening()));
}

QString IslandAssistantViewModel::buttonValue() const {
    return QString::fromStdString(islandAssistantButtonValue(listening()));
}

double IslandAssistantViewModel::buttonFrameHeight() const {
    const IslandMetrics& metrics = model().metrics.get();
    return metrics.edgeInset - metrics.bandInset;
}

QList<IslandModeButtonRow> IslandAssistantViewModel::modeButtons() const {
    QList<IslandModeButtonRow> buttons;
    for (const IslandAssistantModeButton& button : islandAssistantModeButtons(glance_.modes.get()))
        buttons.append(IslandModeButtonRow{.title = QString::fromStdString(button.title),
                                           .symbol = qText(button.symbol),
                                           .active = button.active});
    return buttons;
}

QString IslandAssistantViewModel::settingsTitle() const {
    return QString::fromStdString(localized("IslandAssistantMenu", "AI Assistant Settings…"));
}

Size IslandAssistantViewModel::menuSize() const {
    return kIslandAssistantMenuSize;
}

void IslandAssistantViewModel::pressButton() const {
    send({IslandAssistantAction::Kind::togglePanel});
}

void IslandAssistantViewModel::chooseMode(int index) {
    const std::vector<IslandAssistantModeButton> buttons =
        islandAssistantModeButtons(glance_.modes.get());
    if (index < 0 || index >= static_cast<int>(buttons.size()))
        return;
    closeMenus();
    send(buttons[static_cast<std::size_t>(index)].request);
}

void IslandAssistantViewModel::openAssistantSettings() {
    closeMenus();
    if (IslandSettingsRequests* settings = actions().record().settings())
        settings->openSettingsAt(SettingsDestination{SettingsPane::assistant, std::nullopt});
}

}  // namespace korvane

#include "moc_island_assistant_view_model.cpp"
