#include "platform/linux/input/media_key_grab_x11.h"

#include <X11/XF86keysym.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <algorithm>

#include "core/logger.h"
#include "platform/input/key_codes.h"
#include "platform/linux/x11/x11_input_connection.h"
#include "platform/linux/x11/x_error_trap.h"

namespace korvane::platform {
namespace {

constexpr std::pair<KeySym, MediaKey> kMediaKeySyms[] = {
    {XF86XK_AudioRaiseVolume, MediaKey::volumeUp},
    {XF86XK_AudioLowerVolume, MediaKey::volumeDown},
    {XF86XK_AudioMute, MediaKey::mute},
    {XF86XK_MonBrightnessUp, MediaKey::brightnessUp},
    {XF86XK_MonBrightnessDown, MediaKey::brightnessDown},
};

// The keys the grab cannot do without; a keyboard without brightness keys still has its volume.
constexpr std::size_t kRequiredKeys = 3;

bool isBrightnessMediaKey(MediaKey key) {
    return key == MediaKey::brightnessUp || key == MediaKey::brightnessDown;
}

Logger& mediaKeyLog() {
    static Logger log("app.korvane", "MediaKeys");
    return log;
}

}  // namespace

MediaKeyGrabX11::MediaKeyGrabX11(std::string displayName) : displayName_(std::move(displayName)) {}

MediaKeyGrabX11::~MediaKeyGrabX11() {
    release();
}

Result<void> MediaKeyGrabX11::grab(Handler handler) {
    release();
    if (!handler)
        return fail("media-keys.handler", "no handler for the media keys");
    if (!connection_) {
        // Core events only: the grabbed keys come to this connection as key events of its own.
        connection_ = X11InputConnection::open(displayName_, false);
        if (!connection_)
            return fail("media-keys.no-display", "no X server to take the media keys from");
        Bool supported = False;
        XkbSetDetectableAutoRepeat(connection_->display(), True, &supported);
    }
    readMapping();
    if (auto taken = takeKeys(); !taken)
        return taken;
    handler_ = std::move(handler);
    coreEvents_ = connection_->subscribeCore([this](XEvent& event) { handleCore(event); });
    return {};
}

void MediaKeyGrabX11::release() {
    coreEvents_.reset();
    handler_ = nullptr;
    giveKeysBack();
    down_.clear();
}

void MediaKeyGrabX11::readMapping() {
    Display* display = connection_->display();
    keys_.clear();
    for (const auto& [keysym, key] : kMediaKeySyms) {
        if (const KeyCode keycode = XKeysymToKeycode(display, keysym))
            keys_.push_back({keycode, key});
    }
    altMask_ = 0;
    numLockMask_ = 0;
    if (XModifierKeymap* modifiers = XGetModifierMapping(display)) {
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < modifiers->max_keypermod; ++i) {
                const KeyCode keycode =
                    modifiers->modifiermap[modifier * modifiers->max_keypermod + i];
                if (!keycode)
                    continue;
                const KeySym keysym = XkbKeycodeToKeysym(display, keycode, 0, 0);
                if (keysym == XK_Alt_L || keysym == XK_Alt_R)
                    altMask_ |= 1u << modifier;
                if (keysym == XK_Num_Lock)
                    numLockMask_ |= 1u << modifier;
            }
        }
        XFreeModifiermap(modifiers);
    }
    if (!altMask_)
        altMask_ = Mod1Mask;
}

Result<void> MediaKeyGrabX11::takeKeys() {
    const auto volumeKeys = std::count_if(
        keys_.begin(), keys_.end(), [](const Key& key) { return !isBrightnessMediaKey(key.key); });
    if (static_cast<std::size_t>(volumeKeys) != kRequiredKeys)
        return fail("media-keys.missing", "this keyboard has no volume or mute key");
    if (!grabKeys(false)) {
        giveKeysBack();
        return fail("media-keys.held", "another program holds the volume keys");
    }
    // A desktop that keeps the brightness keys to itself still leaves the volume keys here.
    const std::size_t volumeGrabs = grabbed_.size();
    if (!grabKeys(true)) {
        Display* display = connection_->display();
        XErrorTrap trap(display);
        for (std::size_t i = volumeGrabs; i < grabbed_.size(); ++i)
            XUngrabKey(display, grabbed_[i].first, grabbed_[i].second, connection_->rootWindow());
        XSync(display, False);
        grabbed_.resize(volumeGrabs);
        std::erase_if(keys_, [](const Key& key) { return isBrightnessMediaKey(key.key); });
        mediaKeyLog().info("The brightness keys stay with the desktop: another program holds them");
    }
    return {};
}

bool MediaKeyGrabX11::grabKeys(bool brightness) {
    Display* display = connection_->display();
    const Window root = connection_->rootWindow();
    // The key alone, with Shift (the other feedback), with Alt and Shift (fine steps); with or
    // without Caps Lock and Num Lock.
    const unsigned combinations[] = {0, ShiftMask, ShiftMask | altMask_};
    const unsigned locks[] = {0, LockMask, numLockMask_, LockMask | numLockMask_};
    XErrorTrap trap(display);
    for (const Key& key : keys_) {
        if (isBrightnessMediaKey(key.key) != brightness)
            continue;
        for (unsigned combination : combinations) {
            for (unsigned lock : locks) {
                const unsigned mask = combination | lock;
                XGrabKey(display, key.keycode, mask, root, False, GrabModeAsync, GrabModeSync);
                grabbed_.emplace_back(key.keycode, mask);
            }
        }
    }
    XSync(display, False);
    const auto& errors = trap.errors();
    return std::none_of(errors.begin(), errors.end(),
                        [](const auto& error) { return error.second == BadAccess; });
}

void MediaKeyGrabX11::giveKeysBack() {
    if (!connection_ || grabbed_.empty())
        return;
    Display* display = connection_->display();
    XErrorTrap trap(display);
    for (const auto& [keycode, mask] : grabbed_)
        XUngrabKey(display, keycode, mask, connection_->rootWindow());
    grabbed_.clear();
    XSync(display, False);
}

void MediaKeyGrabX11::handleCore(XEvent& event) {
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        if (event.xmapping.request == MappingPointer || !handler_)
            return;
        giveKeysBack();
        readMapping();
        if (auto taken = takeKeys(); !taken) {
            mediaKeyLog().error("Couldn't take the media keys after a keyboard change: {}",
                                taken.error().message);
            coreEvents_.reset();
            handler_ = nullptr;
        }
        return;
    }
    if (event.type == KeyRelease) {
        down_.erase(static_cast<int>(event.xkey.keycode));
        return;
    }
    if (event.type != KeyPress)
        return;
    const auto& xkey = event.xkey;
    const int keycode = static_cast<int>(xkey.keycode);
    bool handled = false;
    for (const Key& key : keys_) {
        if (key.keycode != keycode || !handler_)
            continue;
        std::uint64_t flags = 0;
        if (xkey.state & ShiftMask)
            flags |= modifier_flag::shift;
        if (xkey.state & altMask_)
            flags |= modifier_flag::option;
        const bool isRepeat = !down_.insert(keycode).second;
        handled = handler_({key.key, flags, isRepeat, static_cast<double>(xkey.x_root),
                            static_cast<double>(xkey.y_root)});
        break;
    }
    // A key let go is replayed to the focused window, which then also gets its key-up.
    if (!handled)
        down_.erase(keycode);
    XAllowEvents(connection_->display(), handled ? AsyncKeyboard : ReplayKeyboard, CurrentTime);
    XFlush(connection_->display());
}

}  // namespace korvane::platform
