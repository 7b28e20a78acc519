#include "platform/linux/wall_clock_changes_linux.h"

#include <QSocketNotifier>
#include <sys/inotify.h>
#include <sys/timerfd.h>
#include <unicode/timezone.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

#include "core/logger.h"

namespace korvane::platform {
namespace {

const Logger& clockLogger() {
    static const Logger logger("app.korvane", "Clock");
    return logger;
}

}  // namespace

struct WallClockChangesLinux::Impl {
    std::filesystem::path zoneFolder;
    int timerFd = -1;
    int zoneFd = -1;
    std::unique_ptr<QSocketNotifier> timerNotifier;
    std::unique_ptr<QSocketNotifier> zoneNotifier;
    std::vector<std::shared_ptr<std::function<void()>>> observers;

    explicit Impl(std::filesystem::path folder) : zoneFolder(std::move(folder)) {
        timerFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (timerFd >= 0 && armTimer()) {
            timerNotifier = std::make_unique<QSocketNotifier>(timerFd, QSocketNotifier::Read);
            QObject::connect(timerNotifier.get(), &QSocketNotifier::activated,
                             [this] { timerFired(); });
        } else {
            clockLogger().warning("changes of the wall clock go unheard: {}", std::strerror(errno));
        }
        zoneFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (zoneFd >= 0 &&
            ::inotify_add_watch(zoneFd, zoneFolder.c_str(),
                                IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE | IN_ATTRIB) >=
                0) {
            zoneNotifier = std::make_unique<QSocketNotifier>(zoneFd, QSocketNotifier::Read);
            QObject::connect(zoneNotifier.get(), &QSocketNotifier::activated,
                             [this] { zoneEvents(); });
        } else {
            clockLogger().warning("changes of the time zone go unheard: {}", std::strerror(errno));
        }
    }

    ~Impl() {
        timerNotifier.reset();
        zoneNotifier.reset();
        if (timerFd >= 0)
            ::close(timerFd);
        if (zoneFd >= 0)
            ::close(zoneFd);
    }

    // A timer far in the future on the wall clock that the kernel cancels when the clock is set.
    bool armTimer() const {
        itimerspec spec{};
        spec.it_value.tv_sec = std::time(nullptr) + 10L * 365 * 24 * 3600;
        return ::timerfd_settime(timerFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec,
                                 nullptr) == 0;
    }

    void timerFired() {
        std::uint64_t expirations = 0;
        const auto read = ::read(timerFd, &expirations, sizeof expirations);
        if (read < 0 && errno == ECANCELED) {
            armTimer();
            notify();
        } else if (read >= 0) {
            armTimer();
        }
    }

    void zoneEvents() {
        std::array<char, 4096> buffer{};
        bool zoneChanged = false;
        for (;;) {
            const auto read = ::read(zoneFd, buffer.data(), buffer.size());
            if (read <= 0)
                break;
            for (std::size_t at = 0; at < static_cast<std::size_t>(read);) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                const std::string_view name = event->len > 0 ? event->name : "";
                if (name == "localtime" || name == "timezone")
                    zoneChanged = true;
                at += sizeof(inotify_event) + event->len;
            }
        }
        if (!zoneChanged)
            return;
        ::tzset();
        icu::TimeZone::adoptDefault(icu::TimeZone::detectHostTimeZone());
        notify();
    }

    void notify() {
        const auto current = observers;
        for (const auto& observer : current)
            (*observer)();
    }
};

WallClockChangesLinux::WallClockChangesLinux(std::filesystem::path zoneFolder)
    : impl_(std::make_unique<Impl>(std::move(zoneFolder))) {}

WallClockChangesLinux::~WallClockChangesLinux() = default;

Subscription WallClockChangesLinux::observe(std::function<void()> changed) {
    auto callback = std::make_shared<std::function<void()>>(std::move(changed));
    impl_->observers.push_back(callback);
    return Subscription([impl = impl_.get(), weak = std::weak_ptr(callback)] {
        std::erase_if(impl->observers, [&](const auto& held) { return held == weak.lock(); });
    });
}

}  // namespace korvane::platform
