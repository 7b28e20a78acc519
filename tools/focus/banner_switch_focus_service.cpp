#include "tools/focus/banner_switch_focus_service.h"

#include <algorithm>

#include "core/logger.h"
#include "platform/display/desktop_banner_switch.h"

namespace korvane {
namespace {

const Logger& focusLog() {
    static const Logger logger("app.korvane", "Focus");
    return logger;
}

}  // namespace

BannerSwitchFocusService::BannerSwitchFocusService(platform::DesktopBannerSwitch& banners)
    : banners_(banners) {
    refresh();
}

void BannerSwitchFocusService::refresh() {
    const auto shown = banners_.bannersShown();
    FocusDirectory modes;
    for (FocusMode mode : kAllFocusModes)
        modes.availability[mode] = FocusAvailability::missing;
    if (shown)
        modes.availability[FocusMode::doNotDisturb] = FocusAvailability::available;
    directory.set(std::move(modes));
    if (!shown)
        state.set(FocusStatus{});
    else if (*shown)
        state.set(FocusStatus::off());
    else
        state.set(
            FocusStatus::on(FocusMode::doNotDisturb, focusModeTitle(FocusMode::doNotDisturb)));
}

FocusOutcome BannerSwitchFocusService::setDoNotDisturb(bool on) {
    if (!banners_.bannersShown())
        return {FocusOutcome::Missing{FocusMode::doNotDisturb}};
    const bool changed = banners_.showBanners(!on);
    refresh();
    if (!changed) {
        focusLog().error("The desktop refused to {} its notification banners",
                         on ? "hide" : "show");
        return {FocusOutcome::Failed{}};
    }
    if (on)
        return {FocusOutcome::On{focusModeTitle(FocusMode::doNotDisturb)}};
    return {FocusOutcome::Off{}};
}

void BannerSwitchFocusService::request(FocusMode mode, std::function<void(FocusOutcome)> done) {
    if (mode != FocusMode::doNotDisturb) {
        done({FocusOutcome::Missing{mode}});
        return;
    }
    done(setDoNotDisturb(true));
}

void BannerSwitchFocusService::serialized(Intent intent, std::function<void(FocusOutcome)> done) {
    if (intent.mode) {
        request(*intent.mode, std::move(done));
        return;
    }
    // The press turns the one Focus over: off while banners are hidden, on while they show. The
    // island counted it as waiting before it came; it is done now.
    const auto shown = banners_.bannersShown();
    const FocusOutcome outcome =
        shown ? setDoNotDisturb(*shown) : FocusOutcome{FocusOutcome::Failed{}};
    waitingActions.set(std::max(0, waitingActions.get() - 1));
    done(outcome);
}

}  // namespace korvane
