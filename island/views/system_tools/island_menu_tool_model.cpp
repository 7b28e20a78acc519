#include "island/views/system_tools/island_menu_tool_model.h"

#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/layout/buttons/island_assistant_button_press.h"
#include "island/views/island_actions_object.h"
#include "ui/motion/spring_easing.h"

namespace korvane {
namespace {

// A tool menu opens on this spring.
constexpr IslandSpring kToolMenuSpring{0.18, 1.0, 0};

}  // namespace

IslandMenuToolModel::IslandMenuToolModel(IslandModel& model, Observable<bool>& menuFlag,
                                         IslandTool tool, IslandActionsObject& actions,
                                         QObject* parent)
    : QObject(parent),
      model_(model),
      menuFlag_(menuFlag),
      tool_(tool),
      actions_(actions),
      press_(std::make_unique<IslandAssistantButtonPress>(
          model.scheduler(), [this] { openMenu(); }, [this] { pressButton(); })) {
    const auto menu = [this](const auto&) { emit menuChanged(); };
    keep(menuFlag_.subscribe(menu));
    keep(model_.metrics.subscribe(menu));
}

IslandMenuToolModel::~IslandMenuToolModel() = default;

bool IslandMenuToolModel::menuOpen() const {
    return menuFlag_.get();
}

int IslandMenuToolModel::menuFadeDuration() const {
    return springMilliseconds(kToolMenuSpring.response, kToolMenuSpring.dampingFraction);
}

QEasingCurve IslandMenuToolModel::menuFadeEasing() const {
    return springEasingCurve(kToolMenuSpring.response, kToolMenuSpring.dampingFraction);
}

void IslandMenuToolModel::setAnchor(double x, double y, double width, double height) {
    const QRectF bounds(x, y, width, height);
    if (anchor_ == bounds)
        return;
    anchor_ = bounds;
    ++anchorRevision_;
    emit menuChanged();
}

void IslandMenuToolModel::pressed(double x, double y) {
    if (canOpenMenu())
        press_->pressed({x, y});
}

void IslandMenuToolModel::moved(double x, double y) {
    press_->moved({x, y});
}

void IslandMenuToolModel::released() {
    press_->released();
}

void IslandMenuToolModel::clicked() {
    press_->clicked();
}

void IslandMenuToolModel::cancelHold() {
    press_->released();
}

void IslandMenuToolModel::pressButton() const {
    if (IslandToolRequests* tools = actions_.record().tools())
        tools->press(tool_);
}

void IslandMenuToolModel::openMenu() {
    if (!canOpenMenu())
        return;
    // Closing every tool menu first leaves at most one open.
    model_.animate(kToolMenuSpring, [this] {
        model_.closeMenus();
        menuFlag_.set(true);
    });
}

void IslandMenuToolModel::closeMenus() {
    model_.animate(std::nullopt, [this] { model_.closeMenus(); });
}

IslandPopOutPlace IslandMenuToolModel::placeMenu(double originX, double originY, double width,
                                                 double height) const {
    return placePopOut(originX, originY, width, height, menuSize());
}

IslandPopOutPlace IslandMenuToolModel::placePopOut(double originX, double originY, double width,
                                                   double height, Size size) const {
    return IslandPopOutPlace::of(anchor_, {originX, originY}, {width, height}, size,
                                 model_.metrics.get().edge);
}

}  // namespace korvane

#include "moc_island_menu_tool_model.cpp"
