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
// A thread of the grab's own reads the connection, so that a key-down is answered however busy
// the main thread is: while the server holds the keyboard it queues the key-up too, and its
// auto-repeat would go on from the held key-down until the keyboard is let go, turning one tap
// into a run of presses. The handler runs on the main thread; a key-down it has not answered
// within kAnswerWait is kept all the same (the handler still gets it), the keyboard let go.
//
// grab() and release() on the main thread; the handler is called there.

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/input/media_key_grab.h"

class QSocketNotifier;
struct _XDisplay;
union _XEvent;

namespace korvane::platform {

class MediaKeyGrabX11 final : public MediaKeyGrab {
public:
    // Well under the server's auto-repeat delay (660 ms by default).
    static constexpr std::chrono::milliseconds kAnswerWait{150};

    // `displayName` empty: $DISPLAY.
    explicit MediaKeyGrabX11(std::string displayName);
    ~MediaKeyGrabX11() override;
    MediaKeyGrabX11(const MediaKeyGrabX11&) = delete;
    MediaKeyGrabX11& operator=(const MediaKeyGrabX11&) = delete;

    Result<void> grab(Handler handler) override;
    void release() override;
    bool isGrabbed() const override;

private:
    struct Key {
        int keycode = 0;
        MediaKey key = MediaKey::volumeUp;

        bool operator==(const Key&) const = default;
    };
    // Where the keyboard mapping puts the keys and the Alt and Num Lock modifiers.
    struct Mapping {
        std::vector<Key> keys;
        unsigned altMask = 0;
        unsigned numLockMask = 0;

        bool operator==(const Mapping&) const = default;
    };
    // What the reading thread and the main thread share: the handler and the answers.
    struct Shared;

    Result<void> takeKeys();
    // Grabs the brightness keys or the others; false when another client holds one of them.
    bool grabKeys(bool brightness);
    void giveKeysBack();
    Mapping mappingNow() const;
    void readMapping();
    void startReading();
    void stopReading();
    // On the reading thread.
    void read();
    void handleEvent(_XEvent& event);
    bool answer(const MediaKeyPress& press);
    // Hands `call` to the main thread (from the reading thread); runCalls() runs them there.
    void post(std::function<void()> call);
    void runCalls();
    // On the main thread, after a mapping change.
    void takeKeysAgain();

    std::string displayName_;
    _XDisplay* display_ = nullptr;
    unsigned long root_ = 0;
    std::shared_ptr<Shared> shared_;
    std::thread reader_;
    // Wakes the reading thread to end.
    int wakeFd_ = -1;
    // Wakes the main thread for the reading thread's calls.
    int callFd_ = -1;
    // Wakes the reading thread with the handler's answer.
    int answerFd_ = -1;
    std::unique_ptr<QSocketNotifier> calls_;
    // The mapping as last read, and the keys taken from it.
    Mapping mapping_;
    std::vector<Key> keys_;
    unsigned altMask_ = 0;
    unsigned numLockMask_ = 0;
    // The passive grabs held: keycode and exact modifier mask.
    std::vector<std::pair<int, unsigned>> grabbed_;
    // Keys whose key-down this grab saw and whose key-up has not come (the reading thread's).
    std::set<int> down_;
};

}  // namespace korvane::platform
