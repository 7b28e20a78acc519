#include "dictation/hotkeys/hot_key_manager.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/key_codes.h"
#include "settings/default_shortcuts.h"

namespace korvane {
namespace {

using platform::KeyEventType;

struct BindingSlot {
    ShortcutBinding HotKeyManager::*binding;
    std::string_view name;
};

// The fixed order in which key-downs are offered.
const std::array<BindingSlot, 20> kBindings{{
    {&HotKeyManager::recording, "recording"},
    {&HotKeyManager::translate, "translate"},
    {&HotKeyManager::correct, "correct"},
    {&HotKeyManager::editSelection, "editSelection"},
    {&HotKeyManager::translateSelection, "translateSelection"},
    {&HotKeyManager::assistant, "assistant"},
    {&HotKeyManager::assistantAnswer, "assistantAnswer"},
    {&HotKeyManager::assistantListen, "assistantListen"},
    {&HotKeyManager::meetingRecord, "meetingRecord"},
    {&HotKeyManager::askBar, "askBar"},
    {&HotKeyManager::quickPanel, "quickPanel"},
    {&HotKeyManager::island, "island"},
    {&HotKeyManager::openSettings, "openSettings"},
    {&HotKeyManager::screenshot, "screenshot"},
    {&HotKeyManager::screenshotText, "screenshotText"},
    {&HotKeyManager::screenRecording, "screenRecording"},
    {&HotKeyManager::colorPicker, "colorPicker"},
    {&HotKeyManager::cameraMirror, "cameraMirror"},
    {&HotKeyManager::microphoneMute, "microphoneMute"},
    {&HotKeyManager::reminder, "reminder"},
}};

void call(const HotKeyManager::Action& action) {
    if (auto copy = action)
        copy();
}

std::uint64_t flagsOf(const std::vector<HotKeyModifier>& modifiers) {
    std::uint64_t flags = 0;
    for (auto modifier : modifiers)
        flags |= modifierFlag(modifier);
    return flags;
}

// The key-down a binding may swallow: its key combination while it is enabled and complete.
std::optional<platform::ClaimableKey> claimableKey(const ShortcutBinding& binding) {
    const auto& shortcut = binding.shortcut();
    if (!binding.isEnabled() || shortcut.mode != ShortcutMode::keyCombo || shortcut.keyCode < 0 ||
        shortcut.modifiers.empty()) {
        return std::nullopt;
    }
    return platform::ClaimableKey{shortcut.keyCode, flagsOf(shortcut.modifiers)};
}

bool isMouseDown(KeyEventType type) {
    return type == KeyEventType::leftMouseDown || type == KeyEventType::rightMouseDown ||
           type == KeyEventType::otherMouseDown;
}

}  // namespace

HotKeyManager::HotKeyManager(platform::KeyEventTap& tap, Scheduler& mainQueue)
    : correctSelectionShortcut(DefaultShortcuts::correctSelection()),
      editSelectionShortcut(DefaultShortcuts::editSelection()),
      translateSelectionShortcut(DefaultShortcuts::translateSelection()),
      assistantShortcut(DefaultShortcuts::assistant()),
      askBarShortcut(DefaultShortcuts::askBar()),
      quickPanelShortcut(DefaultShortcuts::quickPanel()),
      islandShortcut(DefaultShortcuts::island()),
      openSettingsShortcut(DefaultShortcuts::openSettings()),
#define KORVANE_BINDING(name) name(mainQueue, [this] { refreshClaimableKeys(); })
      KORVANE_BINDING(recording),
      KORVANE_BINDING(translate),
      KORVANE_BINDING(correct),
      KORVANE_BINDING(editSelection),
      KORVANE_BINDING(translateSelection),
      KORVANE_BINDING(assistant),
      KORVANE_BINDING(assistantAnswer),
      KORVANE_BINDING(assistantListen),
      KORVANE_BINDING(meetingRecord),
      KORVANE_BINDING(askBar),
      KORVANE_BINDING(quickPanel),
      KORVANE_BINDING(island),
      KORVANE_BINDING(openSettings),
      KORVANE_BINDING(screenshot),
      KORVANE_BINDING(screenshotText),
      KORVANE_BINDING(screenRecording),
      KORVANE_BINDING(colorPicker),
      KORVANE_BINDING(cameraMirror),
      KORVANE_BINDING(microphoneMute),
      KORVANE_BINDING(reminder),
#undef KORVANE_BINDING
      tap_(tap) {
    wireBindings();
    for (auto* binding :
         {&translate, &correct, &editSelection, &translateSelection, &assistantAnswer,
          &assistantListen, &meetingRecord, &screenshot, &screenshotText, &screenRecording,
          &colorPicker, &cameraMirror, &microphoneMute, &reminder}) {
        binding->setEnabled(false);
    }
    assistant.setShortcut(assistantShortcut);
    askBar.setShortcut(askBarShortcut);
    quickPanel.setShortcut(quickPanelShortcut);
    island.setShortcut(islandShortcut);
    openSettings.setShortcut(openSettingsShortcut);
    reminder.holdsCombo = true;
    claimableKeysLive_ = true;
    refreshClaimableKeys();
}

HotKeyManager::~HotKeyManager() {
    removeEventTap();
}

void HotKeyManager::wireBindings() {
    const auto forward = [this](Action HotKeyManager::*action) {
        return [this, action] { call(this->*action); };
    };
    const auto wire = [&](ShortcutBinding& binding, Action HotKeyManager::*trigger,
                          Action HotKeyManager::*holdBegin, Action HotKeyManager::*holdEnd) {
        binding.onTrigger = forward(trigger);
        binding.onHoldBegin = forward(holdBegin);
        if (holdEnd)
            binding.onHoldEnd = forward(holdEnd);
    };
    using M = HotKeyManager;
    // A single-action feature fires on the start of a hold too; only dictation, translation,
    // selection edit and reminders act on the end of one.
    const auto single = [&](ShortcutBinding& binding, Action M::*action) {
        wire(binding, action, action, nullptr);
    };
    wire(recording, &M::onToggle, &M::onHoldBegin, &M::onHoldEnd);
    wire(translate, &M::onTranslateToggle, &M::onTranslateHoldBegin, &M::onTranslateHoldEnd);
    single(correct, &M::onCorrectSelection);
    wire(editSelection, &M::onEditSelectionToggle, &M::onEditSelectionHoldBegin,
         &M::onEditSelectionHoldEnd);
    single(translateSelection, &M::onTranslateSelection);
    single(assistant, &M::onAssistantToggle);
    single(assistantAnswer, &M::onAssistantAnswer);
    single(assistantListen, &M::onAssistantListenToggle);
    single(meetingRecord, &M::onMeetingRecordToggle);
    single(askBar, &M::onAskBarToggle);
    single(quickPanel, &M::onQuickPanelToggle);
    single(island, &M::onIslandToggle);
    single(openSettings, &M::onOpenSettings);
    single(screenshot, &M::onScreenshot);
    single(screenshotText, &M::onScreenshotText);
    single(screenRecording, &M::onScreenRecording);
    single(colorPicker, &M::onColorPicker);
    single(cameraMirror, &M::onCameraMirror);
    single(microphoneMute, &M::onMicrophoneMute);
    wire(reminder, &M::onReminderToggle, &M::onReminderHoldBegin, &M::onReminderHoldEnd);
}

bool HotKeyManager::installEventTap() {
    if (tapInstalled_)
        return true;
    const bool installed = tap_.install([this](const platform::KeyEvent& event) {
        return handleEvent(event.type, event.keyCode, event.flags, event.userData, event.isRepeat);
    });
    if (!installed) {
        log_.error("Failed to create event tap (Accessibility permission likely missing).");
        return false;
    }
    tapInstalled_ = true;
    log_.info("Event tap installed");
    // Whether Escape must be watched depends on callbacks set after construction.
    refreshClaimableKeys();
    return true;
}

void HotKeyManager::removeEventTap() {
    if (!tapInstalled_)
        return;
    tap_.remove();
    tapInstalled_ = false;
}

void HotKeyManager::syncTranslateBinding() {
    translate.setShortcut(translateShortcut.value_or(ShortcutBinding::emptyShortcut()));
    translate.setEnabled(translateShortcut.has_value() && translateModelReady);
}

void HotKeyManager::syncReminderBinding() {
    reminder.setShortcut(reminderShortcut.value_or(ShortcutBinding::emptyShortcut()));
    reminder.setEnabled(reminderShortcut.has_value() && reminderReady);
}

void HotKeyManager::syncCorrectSelectionBinding() {
    correct.setShortcut(correctSelectionShortcut);
    correct.setEnabled(correctSelectionEnabled && correctModelReady);
}

void HotKeyManager::syncEditSelectionBinding() {
    editSelection.setShortcut(editSelectionShortcut);
    editSelection.setEnabled(editSelectionEnabled && editSelectionModelReady);
}

void HotKeyManager::syncTranslateSelectionBinding() {
    translateSelection.setShortcut(translateSelectionShortcut);
    translateSelection.setEnabled(translateSelectionEnabled && translateSelectionModelReady);
}

bool HotKeyManager::handleEvent(KeyEventType type, std::int64_t keyCode, std::uint64_t flags,
                                std::int64_t userData, bool isRepeat) {
    switch (type) {
        case KeyEventType::tapDisabledByTimeout:
        case KeyEventType::tapDisabledByUserInput:
            if (tapInstalled_)
                tap_.setEnabled(true);
            return false;
        case KeyEventType::keyDown:
            // Any key pressed breaks a double tap or a hold that has not begun yet.
            for (const auto& slot : kBindings)
                (this->*slot.binding).breakPendingGesture();
            if (keyCode == platform::key_code::escape) {
                if (escapeInterceptor && escapeInterceptor())
                    return true;
                if (shouldConsumeEscape && shouldConsumeEscape()) {
                    call(onEscape);
                    return true;
                }
            }
            for (const auto& slot : kBindings) {
                auto& binding = this->*slot.binding;
                // Only the held combination of reminders tells repeats apart.
                if (binding.handleKeyDown(keyCode, flags, &binding == &reminder && isRepeat))
                    return true;
            }
            reportForeignInput(type, userData);
            return false;
        case KeyEventType::keyUp:
            return reminder.handleKeyUp(keyCode);
        case KeyEventType::flagsChanged:
            for (const auto& slot : kBindings)
                (this->*slot.binding).handleFlagsChanged(keyCode, flags);
            return false;
        case KeyEventType::leftMouseDown:
        case KeyEventType::rightMouseDown:
        case KeyEventType::otherMouseDown:
            reportForeignInput(type, userData);
            return false;
    }
    return false;
}

void HotKeyManager::reportForeignInput(KeyEventType type, std::int64_t userData) {
    // The program's own typing is no sign that the user touched the application.
    if (userData == platform::kSyntheticEventTag)
        return;
    if (type == KeyEventType::keyDown || isMouseDown(type))
        call(onForeignInput);
}

void HotKeyManager::refreshClaimableKeys() {
    if (!claimableKeysLive_)
        return;
    std::vector<platform::ClaimableKey> keys;
    for (const auto& slot : kBindings) {
        if (auto key = claimableKey(this->*slot.binding))
            keys.push_back(*key);
    }
    if (escapeInterceptor || shouldConsumeEscape)
        keys.push_back({platform::key_code::escape, std::nullopt});

    // Each refused key is logged once, when it is first refused.
    std::set<platform::ClaimableKey> unclaimable;
    for (const auto& refused : tap_.setClaimableKeys(keys)) {
        unclaimable.insert(refused.key);
        if (unclaimable_.contains(refused.key))
            continue;
        // The tap still hears Escape, so it still ends a recording; it only reaches the
        // application holding it as well.
        if (!refused.key.flags)
            log_.warning(
                "Escape can't be kept from other applications ({}); it still ends a "
                "recording.",
                refused.reason);
        for (const auto& slot : kBindings) {
            if (claimableKey(this->*slot.binding) == refused.key)
                log_.error("The {} shortcut can't be used: {}.", slot.name, refused.reason);
        }
    }
    unclaimable_ = std::move(unclaimable);
}

}  // namespace korvane
