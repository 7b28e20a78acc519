#include "platform/display/ddc_channel.h"

#include <array>

#include "core/logger.h"

namespace korvane::platform {
namespace {

using std::chrono::milliseconds;

constexpr milliseconds kBeforeEachCopy{10};
constexpr milliseconds kBeforeTheReply{50};
constexpr milliseconds kBetweenAttempts{20};
constexpr int kReadAttempts = 5;

const Logger& ddcLogger() {
    static const Logger logger("app.korvane", "Displays");
    return logger;
}

}  // namespace

DdcChannel::DdcChannel(std::unique_ptr<DdcWire> wire, Pause pause)
    : wire_(std::move(wire)), pause_(std::move(pause)) {}

DdcChannel::~DdcChannel() = default;

std::optional<DdcReading> DdcChannel::readBrightness() {
    if (auto reading = read(strictChecksum_))
        return reading;
    if (strictChecksum_)
        return std::nullopt;
    auto reading = read(true);
    if (reading)
        strictChecksum_ = true;
    return reading;
}

std::optional<DdcReading> DdcChannel::read(bool strict) {
    const auto request = ddcBrightnessRequest(strict);
    for (int attempt = 0; attempt < kReadAttempts; ++attempt) {
        if (attempt > 0)
            pause_(kBetweenAttempts);
        // Both copies are sent even when the first fails: a monitor may miss either.
        pause_(kBeforeEachCopy);
        const bool first = wire_->write(request);
        pause_(kBeforeEachCopy);
        const bool second = wire_->write(request);
        if (!first && !second)
            continue;
        pause_(kBeforeTheReply);
        std::array<std::uint8_t, kDdcReplyLength> reply{};
        if (!wire_->read(reply))
            continue;
        const DdcReply parsed = ddcReplyFrom(reply);
        if (parsed.reading)
            return parsed.reading;
        ddcLogger().debug("A monitor's DDC reply was refused ({})",
                          static_cast<int>(*parsed.fault));
    }
    return std::nullopt;
}

bool DdcChannel::writeBrightness(std::uint16_t raw) {
    const auto packet = ddcBrightnessWritePacket(raw);
    pause_(kBeforeEachCopy);
    const bool first = wire_->write(packet);
    pause_(kBeforeEachCopy);
    const bool second = wire_->write(packet);
    if (first || second)
        return true;
    ddcLogger().error("A monitor didn't take a brightness over DDC");
    return false;
}

}  // namespace korvane::platform
