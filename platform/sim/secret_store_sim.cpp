#include "platform/sim/secret_store_sim.h"

namespace korvane::platform {

Result<std::optional<std::string>> SecretStoreSim::read(std::string_view service,
                                                        std::string_view account) {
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
    std::lock_guard lock(mutex_);
    if (failure_)
        return fail(*failure_);
    items_[{std::string(service), std::string(account)}] = std::string(secret);
    return {};
}

Result<void> SecretStoreSim::remove(std::string_view service, std::string_view account) {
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
