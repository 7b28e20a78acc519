#include "island/views/assistant/island_assistant_view_model.h"

#include <QLocale>
#include <chrono>

#include "assistant/coordinator/island_assistant_glance.h"
#include "core/localized.h"
#include "core/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/actions/island_assistant_requests.h"
#include "island/actions/island_settings_requests.h"
#include "island/island_model.h"
#include "island/layout/island_assistant_button_press.h"
#include "island/layout/island_assistant_menu.h"
#include "island/layout/island_pop_out.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/strip/island_assistant_surface.h"
#include "island/strip/island_recording_dot.h"
#include "island/tools/duration_text.h"
#include "island/views/controls/island_button_rows.h"
#include "island/views/island_actions_object.h"
#include "settings/settings_destination.h"
#include "ui/spring_easing.h"

namespace korvane {
namespace {

QString qText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The menu opens on this spring.
constexpr IslandSpring kMenuSpring{0.18, 1.0, 0};

}  // namespace

IslandAssistantViewModel::IslandAssistantViewModel(IslandModel& model,
                                                   IslandAssistantGlance& glance,
                                                   IslandActionsObject& actions, bool reduceMotion,
                                                   QObject* parent)
    : QObject(parent),
      model_(model),
      glance_(glance),
      actions_(actions),
      blink_(std::make_unique<IslandRecordingDotBlink>(model.scheduler(), reduceMotion)),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(), [this] { openMenu(); },
          [this] { send({IslandAssistantAction::Kind::togglePanel}); })) {
    const auto follow = [this](const auto&) { emit changed(); };
    watches_.push_back(glance_.modes.subscribe(follow));
    watches_.push_back(glance_.startedAt.subscribe(follow));
    watches_.push_back(glance_.isMicMuted.subscribe(follow));
    watches_.push_back(glance_.title.subscribe(follow));
    // The dot and the elapsed time change every second, together.
    watches_.push_back(blink_->bright.subscribe([this](bool) { emit ticked(); }));
    watches_.push_back(
        model_.scheduler().every(std::chrono::seconds(1), [this] { emit ticked(); }));
    const auto menu = [this](const auto&) { emit menuChanged(); };
    watches_.push_back(model_.isAssistantMenuOpen.subscribe(menu));
    watches_.push_back(model_.metrics.subscribe(menu));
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
        std::chrono::duration<double>(model_.scheduler().clock().now() - *start).count();
    return QString::fromStdString(clockDurationText(seconds, QLocale().name().toStdString()));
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
    if (IslandAssistantRequests* requests = actions_.record().assistant())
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
    if (IslandMeetingRequests* requests = actions_.record().meetings())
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
    const IslandMetrics& metrics = model_.metrics.get();
    return metrics.edgeInset - metrics.bandInset;
}

bool IslandAssistantViewModel::menuOpen() const {
    return model_.isAssistantMenuOpen.get();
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

int IslandAssistantViewModel::menuFadeDuration() const {
    return springMilliseconds(kMenuSpring.response, kMenuSpring.dampingFraction);
}

QEasingCurve IslandAssistantViewModel::menuFadeEasing() const {
    return springEasingCurve(kMenuSpring.response, kMenuSpring.dampingFraction);
}

void IslandAssistantViewModel::setAnchor(double x, double y, double width, double height) {
    const QRectF bounds(x, y, width, height);
    if (anchor_ == bounds)
        return;
    anchor_ = bounds;
    ++anchorRevision_;
    emit menuChanged();
}

void IslandAssistantViewModel::pressed(double x, double y) {
    press_->pressed({x, y});
}

void IslandAssistantViewModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandAssistantViewModel::released() {
    press_->released();
}

void IslandAssistantViewModel::clicked() {
    press_->clicked();
}

void IslandAssistantViewModel::openMenu() {
    model_.animate(kMenuSpring, [this] {
        model_.closeMenus();
        model_.isAssistantMenuOpen.set(true);
    });
}

void IslandAssistantViewModel::closeMenus() {
    model_.animate(std::nullopt, [this] { model_.closeMenus(); });
}

IslandPopOutPlace IslandAssistantViewModel::placeMenu(double originX, double originY, double width,
                                                      double height) const {
    return IslandPopOutPlace::of(anchor_, {originX, originY}, {width, height},
                                 kIslandAssistantMenuSize, model_.metrics.get().edge);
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
    if (IslandSettingsRequests* settings = actions_.record().settings())
        settings->openSettingsAt(SettingsDestination{SettingsPane::assistant, std::nullopt});
}

}  // namespace korvane
