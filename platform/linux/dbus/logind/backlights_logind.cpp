#include "platform/linux/dbus/logind/backlights_logind.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "platform/linux/dbus/dbus_bus_connection.h"
#include "platform/linux/dbus/logind/logind_session.h"

namespace korvane::platform {
namespace {

// A whole number read from a small file of the backlight's folder; none for anything else.
std::optional<long long> backlightNumber(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    if (!in || !std::getline(in, text))
        return std::nullopt;
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.pop_back();
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int typeRank(const std::filesystem::path& folder) {
    std::ifstream in(folder / "type");
    std::string type;
    std::getline(in, type);
    if (type == "firmware")
        return 0;
    if (type == "platform")
        return 1;
    return 2;
}

}  // namespace

BacklightsLogind::BacklightsLogind(std::filesystem::path root, const std::string& systemBusAddress)
    : root_(std::move(root)),
      system_(std::make_unique<DbusBusConnection>(DbusBusConnection::StandardBus::system,
                                                  systemBusAddress, "backlights")),
      calls_(std::make_unique<QObject>()) {}

BacklightsLogind::~BacklightsLogind() = default;

std::vector<Backlight> BacklightsLogind::backlights() {
    std::vector<std::pair<int, Backlight>> found;
    std::error_code error;
    for (std::filesystem::directory_iterator it(root_, error), end; !error && it != end;
         it.increment(error)) {
        const auto maximum = backlightNumber(it->path() / "max_brightness");
        auto now = backlightNumber(it->path() / "actual_brightness");
        if (!now)
            now = backlightNumber(it->path() / "brightness");
        if (!maximum || *maximum <= 0 || !now)
            continue;
        const double level =
            std::clamp(static_cast<double>(*now) / static_cast<double>(*maximum), 0.0, 1.0);
        found.push_back({typeRank(it->path()), {it->path().filename().string(), level}});
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return std::tie(a.first, a.second.name) < std::tie(b.first, b.second.name);
    });
    std::vector<Backlight> backlights;
    for (auto& [rank, backlight] : found)
        backlights.push_back(std::move(backlight));
    return backlights;
}

void BacklightsLogind::setLevel(const std::string& name, double level,
                                std::function<void(bool set)> done) {
    // Only a name the kernel lists reaches logind: never a path of the caller's making.
    const auto listed = backlights();
    const bool known = std::any_of(listed.begin(), listed.end(), [&](const Backlight& backlight) {
        return backlight.name == name;
    });
    const auto maximum = known ? backlightNumber(root_ / name / "max_brightness") : std::nullopt;
    QDBusConnection& bus = system_->bus();
    if (!maximum || !bus.isConnected()) {
        done(false);
        return;
    }
    const auto raw = static_cast<unsigned>(
        std::lround(std::clamp(level, 0.0, 1.0) * static_cast<double>(*maximum)));
    QDBusMessage call = QDBusMessage::createMethodCall(
        logind::kService, QStringLiteral("/org/freedesktop/login1/session/auto"),
        logind::kSessionInterface, QStringLiteral("SetBrightness"));
    call << QStringLiteral("backlight") << QString::fromStdString(name) << raw;
    auto* watcher =
        new QDBusPendingCallWatcher(bus.asyncCall(call, logind::kCallTimeoutMs), calls_.get());
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, calls_.get(),
                     [watcher, done = std::move(done)] {
                         // An error reply is a refusal, also UnknownMethod from a logind
                         // without the setter: a level is never taken for set unless it was.
                         done(!watcher->isError());
                         watcher->deleteLater();
                     });
}

}  // namespace korvane::platform
