#include "tools/timer/defaults_timer_store.h"

#include <cmath>
#include <span>
#include <string>
#include <nlohmann/json.hpp>

#include "core/json/json.h"
#include "core/time/reference_date.h"
#include "platform/files/defaults_store.h"

namespace korvane {
namespace {

constexpr const char* kLastLengthKey = "islandTimerLastLength";
constexpr const char* kRecentsKey = "islandTimerRecents";
constexpr const char* kCountdownKey = "islandTimerCountdown";

std::optional<WallTime> dateFrom(const nlohmann::json& value) {
    if (!value.is_number())
        return std::nullopt;
    const double stored = value.get<double>();
    if (!std::isfinite(stored))
        return std::nullopt;
    return wallTimeFromReferenceSeconds(stored);
}

std::optional<double> secondsFrom(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number())
        return std::nullopt;
    const double value = found->get<double>();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// Only the members a countdown is read from are built: whatever else a later or damaged record
// holds (a value nested 100,000 deep under "note") is read past, and the countdown still loads.
bool takesCountdownMember(std::span<const std::string> path) {
    const std::string& key = path.back();
    if (path.size() == 1)
        return key == "asked" || key == "length" || key == "phase";
    if (path.front() != "phase")
        return false;
    if (path.size() == 2)
        return key == "running" || key == "paused" || key == "finished";
    return path.size() == 3 && (key == "endsAt" || key == "remaining" || key == "endedAt");
}

}  // namespace

DefaultsTimerStore::DefaultsTimerStore(platform::DefaultsDomain& defaults) : defaults_(defaults) {}

std::optional<double> DefaultsTimerStore::lastLength() const {
    // A whole number written by hand ("5") reads as the number it is.
    return defaults_.numberFor(kLastLengthKey);
}

void DefaultsTimerStore::setLastLength(double seconds) {
    defaults_.set(kLastLengthKey, seconds);
}

std::vector<double> DefaultsTimerStore::recents() const {
    const auto stored = defaults_.arrayFor(kRecentsKey);
    if (!stored)
        return {};
    std::vector<double> recents;
    for (const platform::PlistValue& value : *stored) {
        if (const double* number = value.as<double>())
            recents.push_back(*number);
        else if (const std::int64_t* whole = value.as<std::int64_t>())
            recents.push_back(static_cast<double>(*whole));
        else
            return {};
    }
    return recents;
}

void DefaultsTimerStore::setRecents(const std::vector<double>& recents) {
    platform::PlistArray stored;
    for (double recent : recents)
        stored.emplace_back(recent);
    defaults_.set(kRecentsKey, std::move(stored));
}

std::optional<Countdown> DefaultsTimerStore::countdown() const {
    const auto data = defaults_.dataFor(kCountdownKey);
    if (!data)
        return std::nullopt;
    return decodeCountdown(std::string(data->begin(), data->end()));
}

void DefaultsTimerStore::setCountdown(const std::optional<Countdown>& countdown) {
    if (!countdown) {
        defaults_.remove(kCountdownKey);
        return;
    }
    const std::string json = encodeCountdown(*countdown);
    defaults_.set(kCountdownKey, platform::PlistData(json.begin(), json.end()));
}

std::string DefaultsTimerStore::encodeCountdown(const Countdown& countdown) {
    nlohmann::json phase;
    if (const auto* running = std::get_if<Countdown::Running>(&countdown.phase))
        phase["running"] = {{"endsAt", secondsSinceReferenceDate(running->endsAt)}};
    else if (const auto* paused = std::get_if<Countdown::Paused>(&countdown.phase))
        phase["paused"] = {{"remaining", paused->remaining}};
    else
        phase["finished"] = {
            {"endedAt", secondsSinceReferenceDate(std::get<Countdown::Finished>(countdown.phase).endedAt)}};
    return nlohmann::json{
        {"asked", countdown.asked}, {"length", countdown.length}, {"phase", phase}}
        .dump();
}

std::optional<Countdown> DefaultsTimerStore::decodeCountdown(const std::string& json) {
    const auto parsed = parseJson(json, takesCountdownMember);
    if (!parsed || !parsed->is_object())
        return std::nullopt;
    const nlohmann::json& decoded = *parsed;
    const auto asked = secondsFrom(decoded, "asked");
    const auto length = secondsFrom(decoded, "length");
    const auto phase = decoded.find("phase");
    if (!asked || !length || phase == decoded.end() || !phase->is_object() || phase->size() != 1)
        return std::nullopt;
    const std::string& name = phase->begin().key();
    const nlohmann::json& body = phase->begin().value();
    if (!body.is_object())
        return std::nullopt;
    if (name == "running") {
        if (auto endsAt = body.contains("endsAt") ? dateFrom(body["endsAt"]) : std::nullopt)
            return Countdown{*asked, *length, Countdown::Running{*endsAt}};
    } else if (name == "paused") {
        if (auto remaining = secondsFrom(body, "remaining"))
            return Countdown{*asked, *length, Countdown::Paused{*remaining}};
    } else if (name == "finished") {
        if (auto endedAt = body.contains("endedAt") ? dateFrom(body["endedAt"]) : std::nullopt)
            return Countdown{*asked, *length, Countdown::Finished{*endedAt}};
    }
    return std::nullopt;
}

}  // namespace korvane
