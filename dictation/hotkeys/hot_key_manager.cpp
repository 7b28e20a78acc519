#include "dictation/hotkeys/hot_key_manager.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/key_codes.h"
#include "settings/shortcuts/default_shortcuts.h"

namespace korvane {
namespace {

using platform::KeyEventType;

struct BindingSlot {
    ShortcutBinding HotKeyManager::*binding;
    std::string_view name;
};

// Dictation's own bindings in the fixed order in which key-downs are offered to them; the routed
// bindings come next and the reminder's last.
const std::array<BindingSlot, 5> kDictationBindings{{
    {&HotKeyManager::recording, "recording"},
    {&HotKeyManager::translate, "translate"},
    {&HotKeyManager::correct, "correct"},
    {&HotKeyManager::editSelection, "editSelection"},
    {&HotKeyManager::translateSelection, "translateSelection"},
}};

// The keys that walk and choose a menu's rows: each with no modifier, and Shift+Tab.
const std::array<platform::ClaimableKey, 9> kMenuKeys{{
    {platform::key_code::upArrow, 0},
    {platform::key_code::downArrow, 0},
    {platform::key_code::leftArrow, 0},
    {platform::key_code::rightArrow, 0},
    {platform::key_code::tab, 0},
    {platform::key_code::tab, platform::modifier_flag::shift},
    {platform::key_code::returnKey, 0},
    {platform::key_code::keypadEnter, 0},
    {platform::key_code::space, 0},
}};

bool isMenuKey(std::int64_t keyCode, std::uint64_t flags) {
    const std::uint64_t held = flags & platform::modifier_flag::all;
    return std::any_of(kMenuKeys.begin(), kMenuKeys.end(), [&](const platform::ClaimableKey& key) {
        return key.keyCode == keyCode && key.flags == held;
    });
}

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

struct HotKeyManager::RoutedBinding {
    RoutedBinding(std::string name, Scheduler& scheduler, std::function<void()> onShortcutChange)
        : name(std::move(name)), binding(scheduler, std::move(onShortcutChange)) {}

    std::string name;
    ShortcutBinding binding;
};

HotKeyManager::HotKeyManager(platform::KeyEventTap& tap, Scheduler& mainQueue)
    : correctSelectionShortcut(DefaultShortcuts::correctSelection()),
      editSelectionShortcut(DefaultShortcuts::editSelection()),
      translateSelectionShortcut(DefaultShortcuts::translateSelection()),
#define KORVANE_BINDING(name) name(mainQueue, [this] { refreshClaimableKeys(); })
      KORVANE_BINDING(recording),
      KORVANE_BINDING(translate),
      KORVANE_BINDING(correct),
      KORVANE_BINDING(editSelection),
      KORVANE_BINDING(translateSelection),
      KORVANE_BINDING(reminder),
#undef KORVANE_BINDING
      tap_(tap),
      mainQueue_(mainQueue) {
    wireBindings();
    for (auto* binding : {&translate, &correct, &editSelection, &translateSelection, &reminder})
        binding->setEnabled(false);
    reminder.holdsCombo = true;
    claimableKeysLive_ = true;
    refreshClaimableKeys();
    // On another layout a shortcut's key may be gone, or back: the refusals follow it.
    tap_.setKeyboardChangeHandler([this] { refreshClaimableKeys(); });
}

HotKeyManager::~HotKeyManager() {
    tap_.setKeyboardChangeHandler(nullptr);
    removeEventTap();
}

template <class Visit>
void HotKeyManager::forEachBinding(Visit&& visit) {
    for (const auto& slot : kDictationBindings)
        visit(this->*slot.binding, slot.name);
    for (const auto& routed : routed_)
        visit(routed->binding, std::string_view(routed->name));
    visit(reminder, std::string_view("reminder"));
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
    wire(reminder, &M::onReminderToggle, &M::onReminderHoldBegin, &M::onReminderHoldEnd);
}

ShortcutBinding& HotKeyManager::addRoutedBinding(std::string name, Action action) {
    auto routed = std::make_unique<RoutedBinding>(std::move(name), mainQueue_,
                                                  [this] { refreshClaimableKeys(); });
    ShortcutBinding& binding = routed->binding;
    binding.onTrigger = action;
    binding.onHoldBegin = std::move(action);
    // Disabled before it joins the list, so that nothing is claimed for it until it has a
    // shortcut.
    binding.setEnabled(false);
    binding.setShortcut(ShortcutBinding::emptyShortcut());
    routed_.push_back(std::move(routed));
    return binding;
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
            forEachBinding(
                [](ShortcutBinding& binding, std::string_view) { binding.breakPendingGesture(); });
            if (menuKeysClaimed_ && isMenuKey(keyCode, flags) && menuKeyInterceptor &&
                menuKeyInterceptor(keyCode, flags))
                return true;
            if (keyCode == platform::key_code::escape) {
                if (escapeInterceptor && escapeInterceptor())
                    return true;
                if (shouldConsumeEscape && shouldConsumeEscape()) {
                    call(onEscape);
                    return true;
                }
            }
            {
                bool claimed = false;
                forEachBinding([&](ShortcutBinding& binding, std::string_view) {
                    // Only the held combination of reminders tells repeats apart.
                    if (!claimed)
                        claimed = binding.handleKeyDown(keyCode, flags,
                                                        &binding == &reminder && isRepeat);
                });
                if (claimed)
                    return true;
            }
            reportForeignInput(type, userData);
            return false;
        case KeyEventType::keyUp:
            return reminder.handleKeyUp(keyCode);
        case KeyEventType::flagsChanged:
            forEachBinding([&](ShortcutBinding& binding, std::string_view) {
                binding.handleFlagsChanged(keyCode, flags);
            });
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
    forEachBinding([&keys](ShortcutBinding& binding, std::string_view) {
        if (auto key = claimableKey(binding))
            keys.push_back(*key);
    });
    if (escapeInterceptor || shouldConsumeEscape)
        keys.push_back({platform::key_code::escape, std::nullopt});
    const std::size_t bindingAndEscapeKeys = keys.size();
    if (menuKeysClaimed_)
        keys.insert(keys.end(), kMenuKeys.begin(), kMenuKeys.end());

    // Each refused key is logged once, when it is first refused.
    std::set<platform::ClaimableKey> unclaimable;
    std::vector<platform::UnclaimableKey> refusals = tap_.setClaimableKeys(keys);
    // A menu key the desktop keeps (another program holds it) only passes on to that program:
    // nothing to log or to tell a shortcut's editor, unless a shortcut uses it too.
    const std::vector<platform::ClaimableKey> ownKeys(keys.begin(),
                                                      keys.begin() + bindingAndEscapeKeys);
    std::erase_if(refusals, [&](const platform::UnclaimableKey& refused) {
        return std::find(ownKeys.begin(), ownKeys.end(), refused.key) == ownKeys.end();
    });
    for (const auto& refused : refusals) {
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
        forEachBinding([&](ShortcutBinding& binding, std::string_view name) {
            if (claimableKey(binding) == refused.key)
                log_.error("The {} shortcut can't be used: {}.", name, refused.reason);
        });
    }
    // A key taken now that was refused before (its holder let it go) is logged once too.
    for (const auto& key : keys) {
        if (!unclaimable_.contains(key) || unclaimable.contains(key))
            continue;
        if (!key.flags)
            log_.notice("Escape is kept from other applications again.");
        forEachBinding([&](ShortcutBinding& binding, std::string_view name) {
            if (claimableKey(binding) == key)
                log_.notice("The {} shortcut can be used again.", name);
        });
    }
    unclaimable_ = std::move(unclaimable);
    refused_.set(std::move(refusals));
}

void HotKeyManager::setMenuKeysClaimed(bool claimed) {
    if (claimed == menuKeysClaimed_)
        return;
    menuKeysClaimed_ = claimed;
    refreshClaimableKeys();
}

void HotKeyManager::claimRefusedKeysAgain() {
    if (!unclaimable_.empty())
        refreshClaimableKeys();
}

}  // namespace korvane
