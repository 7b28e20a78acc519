#pragma once

// IslandPresentationHooksFake: the island around the presentation engine in memory. Each step
// runs the function a test put in `steps`; a step left empty does nothing, and a question left
// empty answers false, none or an empty value. Test code only; main thread.

#include <functional>

#include "island/presentation/island_presentation_hooks.h"

namespace korvane::testing {

class IslandPresentationHooksFake final : public IslandPresentationHooks {
public:
    struct Steps {
        std::function<Point()> pointerLocation;
        std::function<bool()> leftButtonHeld;
        std::function<IslandActivity()> activity;
        std::function<std::vector<IslandDisplay>()> detectDisplays;
        std::function<std::optional<Rect>()> activeScreenFrame;
        std::function<void()> rebuildRidudWindows;
        std::function<void()> updateRidudWindowVisibility;
        std::function<void()> updateRidudCarries;
        std::function<void()> preparePanel;
        std::function<bool()> panelVisible;
        std::function<std::optional<Rect>()> panelFrame;
        std::function<void(Rect)> setPanelFrame;
        std::function<void(Rect)> setPanelInputArea;
        std::function<void()> orderPanelFront;
        std::function<void()> orderPanelOut;
        std::function<void()> updateSharingVisibility;
        std::function<void()> islandTornDown;
        std::function<void(bool)> updateCompanionWindows;
        std::function<void()> updateAttachedWindows;
        std::function<void()> closeCompanionWindows;
        std::function<bool()> companionWindowIsKey;
        std::function<void(const IslandDisplay&)> openFromStrip;
        std::function<void()> cancelNoticeExpiry;
        std::function<void()> dropPendingNotices;
        std::function<void()> refreshBattery;
        std::function<void(NowPlayingPollRate)> setNowPlayingPollRate;
        std::function<void()> stopRinging;
        std::function<void()> endCapturePreviews;
        std::function<void()> settleFreePosition;
        std::function<void()> applyServiceActivity;
        std::function<void()> endKeyboardCaptures;
        std::function<bool()> colorPickRunning;
        std::function<void()> endStickyNotice;
        std::function<bool()> installMonitors;
        std::function<void(IslandPresentation)> presentationChanged;
    };
    Steps steps;

    Point pointerLocation() const override {
        return steps.pointerLocation ? steps.pointerLocation() : Point{};
    }
    bool leftButtonHeld() const override {
        return steps.leftButtonHeld ? steps.leftButtonHeld() : bool{};
    }
    IslandActivity activity() const override {
        return steps.activity ? steps.activity() : IslandActivity{};
    }
    std::vector<IslandDisplay> detectDisplays() const override {
        return steps.detectDisplays ? steps.detectDisplays() : std::vector<IslandDisplay>{};
    }
    std::optional<Rect> activeScreenFrame() const override {
        return steps.activeScreenFrame ? steps.activeScreenFrame() : std::optional<Rect>{};
    }
    void rebuildRidudWindows() override {
        if (steps.rebuildRidudWindows)
            steps.rebuildRidudWindows();
    }
    void updateRidudWindowVisibility() override {
        if (steps.updateRidudWindowVisibility)
            steps.updateRidudWindowVisibility();
    }
    void updateRidudCarries() override {
        if (steps.updateRidudCarries)
            steps.updateRidudCarries();
    }
    void preparePanel() override {
        if (steps.preparePanel)
            steps.preparePanel();
    }
    bool panelVisible() const override {
        return steps.panelVisible ? steps.panelVisible() : bool{};
    }
    std::optional<Rect> panelFrame() const override {
        return steps.panelFrame ? steps.panelFrame() : std::optional<Rect>{};
    }
    void setPanelFrame(Rect frame) override {
        if (steps.setPanelFrame)
            steps.setPanelFrame(frame);
    }
    void setPanelInputArea(Rect area) override {
        if (steps.setPanelInputArea)
            steps.setPanelInputArea(area);
    }
    void orderPanelFront() override {
        if (steps.orderPanelFront)
            steps.orderPanelFront();
    }
    void orderPanelOut() override {
        if (steps.orderPanelOut)
            steps.orderPanelOut();
    }
    void updateSharingVisibility() override {
        if (steps.updateSharingVisibility)
            steps.updateSharingVisibility();
    }
    void islandTornDown() override {
        if (steps.islandTornDown)
            steps.islandTornDown();
    }
    void updateCompanionWindows(bool animated) override {
        if (steps.updateCompanionWindows)
            steps.updateCompanionWindows(animated);
    }
    void updateAttachedWindows() override {
        if (steps.updateAttachedWindows)
            steps.updateAttachedWindows();
    }
    void closeCompanionWindows() override {
        if (steps.closeCompanionWindows)
            steps.closeCompanionWindows();
    }
    bool companionWindowIsKey() const override {
        return steps.companionWindowIsKey ? steps.companionWindowIsKey() : bool{};
    }
    void openFromStrip(const IslandDisplay& display) override {
        if (steps.openFromStrip)
            steps.openFromStrip(display);
    }
    void cancelNoticeExpiry() override {
        if (steps.cancelNoticeExpiry)
            steps.cancelNoticeExpiry();
    }
    void dropPendingNotices() override {
        if (steps.dropPendingNotices)
            steps.dropPendingNotices();
    }
    void refreshBattery() override {
        if (steps.refreshBattery)
            steps.refreshBattery();
    }
    void setNowPlayingPollRate(NowPlayingPollRate rate) override {
        if (steps.setNowPlayingPollRate)
            steps.setNowPlayingPollRate(rate);
    }
    void stopRinging() override {
        if (steps.stopRinging)
            steps.stopRinging();
    }
    void endCapturePreviews() override {
        if (steps.endCapturePreviews)
            steps.endCapturePreviews();
    }
    void settleFreePosition() override {
        if (steps.settleFreePosition)
            steps.settleFreePosition();
    }
    void applyServiceActivity() override {
        if (steps.applyServiceActivity)
            steps.applyServiceActivity();
    }
    void endKeyboardCaptures() override {
        if (steps.endKeyboardCaptures)
            steps.endKeyboardCaptures();
    }
    bool colorPickRunning() const override {
        return steps.colorPickRunning ? steps.colorPickRunning() : bool{};
    }
    void endStickyNotice() override {
        if (steps.endStickyNotice)
            steps.endStickyNotice();
    }
    bool installMonitors() override {
        return steps.installMonitors ? steps.installMonitors() : bool{};
    }
    void presentationChanged(IslandPresentation previous) override {
        if (steps.presentationChanged)
            steps.presentationChanged(previous);
    }
};

}  // namespace korvane::testing
