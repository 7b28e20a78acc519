#include "platform/sim/system/secret_store_sim.h"

namespace korvane::platform {
namespace {

// The desktop's secret service takes C strings: text with a NUL inside is refused there, so it is
// here too.
bool hasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

Unexpected<Error> invalidArgument() {
    return fail("invalid-argument", "A secret, its service and its account must be plain text.");
}

}  // namespace

Result<std::optional<std::string>> SecretStoreSim::read(std::string_view service,
                                                        std::string_view account) {
    if (hasNul(service) || hasNul(account))
        return invalidArgument();
    std::lock_guard lock(mutex_);
    if (failure_)
        return fail(*failure_);
    auto found = items_.find({std::string(service), std::string(account)});
    if (found == items_.end())
        return std::optional<std::string>();
    return std::optional<std::string>(found->second);
}

Result<void> SecretStoreSim::write(std::string_view service, std::string_view account,
                                   std::string_view secret) {
    if (hasNul(service) || hasNul(account) || hasNul(secret))
        return invalidArgument();
    std::lock_guard lock(mutex_);
    if (failure_)
        return fail(*failure_);
    items_[{std::string(service), std::string(account)}] = std::string(secret);
    return {};
}

Result<void> SecretStoreSim::remove(std::string_view service, std::string_view account) {
    if (hasNul(service) || hasNul(account))
        return invalidArgument();
    std::lock_guard lock(mutex_);
    if (failure_)
        return fail(*failure_);
    items_.erase({std::string(service), std::string(account)});
    return {};
}

void SecretStoreSim::setFailure(std::optional<Error> failure) {
    std::lock_guard lock(mutex_);
    failure_ = std::move(failure);
}

std::size_t SecretStoreSim::itemCount() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace korvane::platform
