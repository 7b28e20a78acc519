#include "platform/linux/input/media_key_grab_x11.h"

#include <X11/XF86keysym.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include "core/logger.h"
#include "core/scheduling/thread_name.h"
#include "platform/input/key_codes.h"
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

struct MediaKeyGrabX11::Shared {
    std::mutex mutex;
    // Set and cleared on the main thread; a press posted under an older grab finds it changed.
    Handler handler;
    std::uint64_t grabNumber = 0;
    // The press the reading thread waits on, and the handler's answer once it came.
    std::optional<std::uint64_t> waitingFor;
    std::optional<bool> answer;
    std::uint64_t nextPress = 0;
    // Work for the main thread, run when the notifier of `callFd` fires there.
    std::deque<std::function<void()>> calls;
};

MediaKeyGrabX11::MediaKeyGrabX11(std::string displayName)
    : displayName_(std::move(displayName)), shared_(std::make_shared<Shared>()) {}

MediaKeyGrabX11::~MediaKeyGrabX11() {
    release();
    if (display_)
        XCloseDisplay(display_);
    calls_.reset();
    for (int fd : {wakeFd_, callFd_, answerFd_})
        if (fd >= 0)
            ::close(fd);
}

bool MediaKeyGrabX11::isGrabbed() const {
    std::lock_guard lock(shared_->mutex);
    return static_cast<bool>(shared_->handler);
}

Result<void> MediaKeyGrabX11::grab(Handler handler) {
    release();
    if (!handler)
        return fail("media-keys.handler", "no handler for the media keys");
    if (!QCoreApplication::instance())
        return fail("media-keys.no-event-loop", "no event loop to hand the media keys to");
    if (!display_) {
        // Core events only: the grabbed keys come to this connection as key events of its own.
        display_ = XOpenDisplay(displayName_.empty() ? nullptr : displayName_.c_str());
        if (!display_)
            return fail("media-keys.no-display", "no X server to take the media keys from");
        root_ = DefaultRootWindow(display_);
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display_, True, &supported);
    }
    if (wakeFd_ < 0)
        wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (callFd_ < 0)
        callFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (answerFd_ < 0)
        answerFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0 || callFd_ < 0 || answerFd_ < 0)
        return fail("media-keys.no-thread", "cannot wake a thread to read the media keys");
    if (!calls_) {
        calls_ = std::make_unique<QSocketNotifier>(callFd_, QSocketNotifier::Read);
        QObject::connect(calls_.get(), &QSocketNotifier::activated, [this] { runCalls(); });
    }
    readMapping();
    if (auto taken = takeKeys(); !taken)
        return taken;
    {
        std::lock_guard lock(shared_->mutex);
        shared_->handler = std::move(handler);
        ++shared_->grabNumber;
    }
    startReading();
    return {};
}

void MediaKeyGrabX11::release() {
    stopReading();
    {
        std::lock_guard lock(shared_->mutex);
        shared_->handler = nullptr;
        ++shared_->grabNumber;
        shared_->waitingFor.reset();
    }
    giveKeysBack();
    down_.clear();
}

void MediaKeyGrabX11::startReading() {
    reader_ = std::thread([this] { read(); });
    nameThread(reader_, "Media keys");
}

void MediaKeyGrabX11::stopReading() {
    if (!reader_.joinable())
        return;
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wakeFd_, &one, sizeof one);
    reader_.join();
    std::uint64_t drained = 0;
    [[maybe_unused]] const auto read = ::read(wakeFd_, &drained, sizeof drained);
}

void MediaKeyGrabX11::post(std::function<void()> call) {
    {
        std::lock_guard lock(shared_->mutex);
        shared_->calls.push_back(std::move(call));
    }
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(callFd_, &one, sizeof one);
}

void MediaKeyGrabX11::runCalls() {
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(callFd_, &count, sizeof count);
    std::deque<std::function<void()>> calls;
    {
        std::lock_guard lock(shared_->mutex);
        calls.swap(shared_->calls);
    }
    for (auto& call : calls)
        call();
}

void MediaKeyGrabX11::read() {
    pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    for (;;) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handleEvent(event);
        }
        if (::poll(watched, 2, -1) < 0 && errno != EINTR)
            return;
        if (watched[1].revents & POLLIN)
            return;
        if (watched[0].revents & (POLLERR | POLLHUP))
            return;
    }
}

MediaKeyGrabX11::Mapping MediaKeyGrabX11::mappingNow() const {
    Mapping mapping;
    for (const auto& [keysym, key] : kMediaKeySyms) {
        if (const KeyCode keycode = XKeysymToKeycode(display_, keysym))
            mapping.keys.push_back({keycode, key});
    }
    if (XModifierKeymap* modifiers = XGetModifierMapping(display_)) {
        for (int modifier = 0; modifier < 8; ++modifier) {
            for (int i = 0; i < modifiers->max_keypermod; ++i) {
                const KeyCode keycode =
                    modifiers->modifiermap[modifier * modifiers->max_keypermod + i];
                if (!keycode)
                    continue;
                const KeySym keysym = XkbKeycodeToKeysym(display_, keycode, 0, 0);
                if (keysym == XK_Alt_L || keysym == XK_Alt_R)
                    mapping.altMask |= 1u << modifier;
                if (keysym == XK_Num_Lock)
                    mapping.numLockMask |= 1u << modifier;
            }
        }
        XFreeModifiermap(modifiers);
    }
    if (!mapping.altMask)
        mapping.altMask = Mod1Mask;
    return mapping;
}

void MediaKeyGrabX11::readMapping() {
    mapping_ = mappingNow();
    keys_ = mapping_.keys;
    altMask_ = mapping_.altMask;
    numLockMask_ = mapping_.numLockMask;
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
        Display* display = display_;
        XErrorTrap trap(display);
        for (std::size_t i = volumeGrabs; i < grabbed_.size(); ++i)
            XUngrabKey(display, grabbed_[i].first, grabbed_[i].second, root_);
        XSync(display, False);
        grabbed_.resize(volumeGrabs);
        std::erase_if(keys_, [](const Key& key) { return isBrightnessMediaKey(key.key); });
        mediaKeyLog().info("The brightness keys stay with the desktop: another program holds them");
    }
    return {};
}

bool MediaKeyGrabX11::grabKeys(bool brightness) {
    Display* display = display_;
    const Window root = root_;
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
    if (!display_ || grabbed_.empty())
        return;
    XErrorTrap trap(display_);
    for (const auto& [keycode, mask] : grabbed_)
        XUngrabKey(display_, keycode, mask, root_);
    grabbed_.clear();
    XSync(display_, False);
}

void MediaKeyGrabX11::takeKeysAgain() {
    if (!isGrabbed())
        return;
    stopReading();
    giveKeysBack();
    down_.clear();
    readMapping();
    if (auto taken = takeKeys(); !taken) {
        mediaKeyLog().error("Couldn't take the media keys after a keyboard change: {}",
                            taken.error().message);
        std::lock_guard lock(shared_->mutex);
        shared_->handler = nullptr;
        ++shared_->grabNumber;
        return;
    }
    startReading();
}

void MediaKeyGrabX11::handleEvent(XEvent& event) {
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        // The server sends one whenever input moves to another keyboard; the keys are taken
        // again only when they or the modifiers moved, on the main thread, which stops this one.
        if (event.xmapping.request == MappingPointer || mappingNow() == mapping_)
            return;
        post([this] { takeKeysAgain(); });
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
        if (key.keycode != keycode)
            continue;
        std::uint64_t flags = 0;
        if (xkey.state & ShiftMask)
            flags |= modifier_flag::shift;
        if (xkey.state & altMask_)
            flags |= modifier_flag::option;
        const bool isRepeat = !down_.insert(keycode).second;
        handled = answer({key.key, flags, isRepeat, static_cast<double>(xkey.x_root),
                          static_cast<double>(xkey.y_root)});
        break;
    }
    // A key let go is replayed to the focused window, which then also gets its key-up.
    if (!handled)
        down_.erase(keycode);
    XAllowEvents(display_, handled ? AsyncKeyboard : ReplayKeyboard, CurrentTime);
    XFlush(display_);
}

bool MediaKeyGrabX11::answer(const MediaKeyPress& press) {
    std::uint64_t pressNumber = 0;
    std::uint64_t grabNumber = 0;
    {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->handler)
            return false;
        pressNumber = shared_->nextPress++;
        grabNumber = shared_->grabNumber;
        shared_->waitingFor = pressNumber;
        shared_->answer.reset();
    }
    post([this, press, pressNumber, grabNumber] {
        Handler handler;
        {
            std::lock_guard lock(shared_->mutex);
            if (shared_->grabNumber != grabNumber || !shared_->handler)
                return;
            handler = shared_->handler;
        }
        const bool handled = handler(press);
        std::lock_guard lock(shared_->mutex);
        if (shared_->waitingFor == pressNumber) {
            shared_->answer = handled;
            const std::uint64_t one = 1;
            [[maybe_unused]] const auto written = ::write(answerFd_, &one, sizeof one);
        } else if (!handled) {
            mediaKeyLog().info("A media key came too late to be passed on; it did nothing");
        }
    });
    pollfd answered{answerFd_, POLLIN, 0};
    const auto deadline = std::chrono::steady_clock::now() + kAnswerWait;
    for (;;) {
        {
            std::lock_guard lock(shared_->mutex);
            if (shared_->answer.has_value())
                break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        if (::poll(&answered, 1, static_cast<int>(left.count())) > 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto drained = ::read(answerFd_, &count, sizeof count);
        }
    }
    std::lock_guard lock(shared_->mutex);
    // Unanswered in time, the key is kept: the handler still gets it, late.
    const bool handled = shared_->answer.value_or(true);
    shared_->waitingFor.reset();
    shared_->answer.reset();
    return handled;
}

}  // namespace korvane::platform
