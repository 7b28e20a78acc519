#pragma once

// MediaKeyGrabX11: the volume, mute and brightness keys taken on X11, with passive grabs of
// XF86AudioRaiseVolume, XF86AudioLowerVolume, XF86AudioMute and (when the keyboard mapping has
// them) XF86MonBrightnessUp and XF86MonBrightnessDown on the root window, on a
// connection of the grab's own opened at the first grab. The grabs are synchronous: the server
// holds a taken key-down until the handler has answered, then the grab keeps it (and its key-up)
// or replays it to the focused window. The connection asks for detectable auto-repeat, so a held
// key sends key-downs without key-ups between them and a key-down of a key still down is a
// repeat. A keyboard mapping change takes the keys again as the new mapping places them. Another
// client's grab of a volume or mute key (BadAccess) fails the grab and leaves none taken; of a
// brightness key, leaves the brightness keys to that client and takes the others.
//
// Main thread only: the connection is read from Qt's event loop.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/observable.h"
#include "platform/input/media_key_grab.h"

union _XEvent;

namespace korvane::platform {

class X11InputConnection;

class MediaKeyGrabX11 final : public MediaKeyGrab {
public:
    // `displayName` empty: $DISPLAY.
    explicit MediaKeyGrabX11(std::string displayName);
    ~MediaKeyGrabX11() override;
    MediaKeyGrabX11(const MediaKeyGrabX11&) = delete;
    MediaKeyGrabX11& operator=(const MediaKeyGrabX11&) = delete;

    Result<void> grab(Handler handler) override;
    void release() override;
    bool isGrabbed() const override { return static_cast<bool>(handler_); }

private:
    struct Key {
        int keycode = 0;
        MediaKey key = MediaKey::volumeUp;
    };

    Result<void> takeKeys();
    // Grabs the brightness keys or the others; false when another client holds one of them.
    bool grabKeys(bool brightness);
    void giveKeysBack();
    void readMapping();
    void handleCore(_XEvent& event);

    std::string displayName_;
    std::unique_ptr<X11InputConnection> connection_;
    Subscription coreEvents_;
    Handler handler_;
    std::vector<Key> keys_;
    unsigned altMask_ = 0;
    unsigned numLockMask_ = 0;
    // The passive grabs held: keycode and exact modifier mask.
    std::vector<std::pair<int, unsigned>> grabbed_;
    // Keys whose key-down this grab saw and whose key-up has not come.
    std::set<int> down_;
};

}  // namespace korvane::platform
