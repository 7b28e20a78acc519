#pragma once

// KeyEventTap: the one global tap on the user's keyboard and mouse that global shortcuts are read
// from. It hands every key-down, key-up, modifier change and mouse-down on the desktop to one
// handler, on the main thread, before the focused application gets it; the handler answers true
// to swallow the event. Key codes are the program's canonical virtual key codes and flags its
// canonical modifier bits (see settings/shortcuts/hot_key_modifier.h); the adapter maps the
// platform's own.
//
// A tap can only swallow key-downs it was told about in advance (`setClaimableKeys`): everything
// else is reported and passes on. Events the program posted itself (through the synthetic-event
// path of its text injector) carry `kSyntheticEventTag` in `userData`.
//
// Main thread only. An adapter that cannot make a tap says so from install().

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform {

// The tag of every keyboard event the program posts itself: "KRVN".
inline constexpr std::int64_t kSyntheticEventTag = 0x4B52564E;

enum class KeyEventType {
    leftMouseDown,
    rightMouseDown,
    otherMouseDown,
    keyDown,
    keyUp,
    // A modifier key went down or up; `flags` hold the modifiers after the change.
    flagsChanged,
    // The system switched the tap off; the handler may switch it on again (setEnabled).
    tapDisabledByTimeout,
    tapDisabledByUserInput,
};

struct KeyEvent {
    KeyEventType type = KeyEventType::keyDown;
    std::int64_t keyCode = 0;
    std::uint64_t flags = 0;
    std::int64_t userData = 0;
    // A key-down produced by holding the key.
    bool isRepeat = false;

    bool operator==(const KeyEvent&) const = default;
};

// A key-down the handler may claim: the key with exactly the modifiers `flags` held (bits of
// modifier_flag::all; caps lock and the other bits never matter), or with any modifiers when
// `flags` is none.
struct ClaimableKey {
    std::int64_t keyCode = -1;
    std::optional<std::uint64_t> flags;

    bool operator==(const ClaimableKey&) const = default;
    auto operator<=>(const ClaimableKey&) const = default;
};

// Why the tap could not take a claimable key.
enum class UnclaimableReason {
    // Another application holds the combination.
    heldByAnotherApplication,
    // The keyboard has no key of that code.
    noSuchKey,
    // The keyboard has the key, but its layout now puts another symbol on it: a shortcut
    // recorded on another layout (Ctrl+Ö on a German one, Ctrl+; on a US one), which fires again
    // once a layout with that key is back.
    notOnThisLayout,
    // The keyboard has no key for one of the modifiers.
    noSuchModifier,
    // The desktop refused it for another reason.
    refused,
};

// A claimable key the tap could not take: why, and the reason in words for the log.
struct UnclaimableKey {
    ClaimableKey key;
    std::string reason;
    UnclaimableReason why = UnclaimableReason::refused;

    bool operator==(const UnclaimableKey&) const = default;
};

// A key the keyboard places on the ANSI keyboard: its canonical code, the character it types
// without modifiers ("a", "1"; empty for none), and every character it types on any level of any
// group of the layout (with Shift, Caps Lock, AltGr: "1", "!"), which a recording of its shifted
// or locked symbol holds.
struct PlacedKey {
    std::int64_t keyCode = -1;
    std::string characters;
    std::vector<std::string> charactersOnEveryLevel;

    bool operator==(const PlacedKey&) const = default;
};

class KeyEventTap {
public:
    // Returns true to swallow the event.
    using Handler = std::function<bool(const KeyEvent&)>;

    virtual ~KeyEventTap() = default;

    // Starts handing events to `handler`. False (with the reason logged by the adapter) when the
    // tap cannot be made; a second install replaces the handler of the first.
    virtual bool install(Handler handler) = 0;
    // Stops the tap and forgets the handler; the keys it held are free to other programs once it
    // returns. Nothing when none is installed.
    virtual void remove() = 0;
    virtual bool isInstalled() const = 0;
    // Switches an installed tap back on after the system switched it off.
    virtual void setEnabled(bool enabled) = 0;

    // Replaces the set of key-downs that may be swallowed. Keys another application holds cannot
    // be taken; they are returned (and the rest still work). A key claimable with any modifiers
    // is taken as long as no other application holds it alone; the combinations another one
    // holds (a window manager's Alt+Escape) stay that application's. A key that cannot be taken
    // still reaches the handler; it only cannot be swallowed. Kept across remove() and
    // install().
    virtual std::vector<UnclaimableKey> setClaimableKeys(std::vector<ClaimableKey> keys) = 0;

    // The key a stored key code stands for where the keyboard now gives that key another code:
    // a code the adapter made for a key it had no place for, where it places the key now. Older
    // recordings made such codes of a key's shifted or locked symbol (Shift+1 read as "!", A with
    // Caps Lock on as "A"), which no key ever claims; so does a recording on another layout of a
    // key this one places (Ö of a German layout on a US one). None when the code stands as it is.
    virtual std::optional<PlacedKey> placedKeyOf(std::int64_t keyCode) const = 0;

    // Runs `handler` once the keyboard has changed (another layout, keys mapped anew) and the tap
    // has taken its claimable keys again on it: a key refused before may be taken now, and one
    // taken refused. The handler learns which by handing the keys to setClaimableKeys again. A
    // second call replaces the first handler; null forgets it.
    virtual void setKeyboardChangeHandler(std::function<void()> handler) = 0;
};

}  // namespace korvane::platform
