#pragma once

// SecretStoreSim: an in-memory SecretStore for tests, with an injectable failure that every call
// then returns (a locked or missing secret service). Safe from any thread.

#include <map>
#include <mutex>
#include <utility>

#include "platform/system/secret_store.h"

namespace korvane::platform {

class SecretStoreSim final : public SecretStore {
public:
    Result<std::optional<std::string>> read(std::string_view service,
                                            std::string_view account) override;
    Result<void> write(std::string_view service, std::string_view account,
                       std::string_view secret) override;
    Result<void> remove(std::string_view service, std::string_view account) override;

    // Makes every later call fail with `failure` (none: calls succeed again).
    void setFailure(std::optional<Error> failure);
    std::size_t itemCount() const;

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::string> items_;
    std::optional<Error> failure_;
};

}  // namespace korvane::platform
