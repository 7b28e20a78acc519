#pragma once

// SecretStore: the user's secrets (API keys), kept by the desktop's secret service and named by a
// service and an account, e.g. ("app.korvane.remote-llm", a model's id).
//
// Every failure reaches the caller as an error: a secret is never kept anywhere else instead and
// never written to a log. Calls block while the secret service answers, so they belong on a worker
// executor, not the main thread; safe from any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane::platform {

class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The stored secret, or none when there is no item. A store that cannot be read is an error,
    // not "none", so that callers can tell a missing key from a locked or absent secret service.
    virtual Result<std::optional<std::string>> read(std::string_view service,
                                                    std::string_view account) = 0;
    // Creates or replaces the item.
    virtual Result<void> write(std::string_view service, std::string_view account,
                               std::string_view secret) = 0;
    // Deletes the item; deleting an item that does not exist succeeds.
    virtual Result<void> remove(std::string_view service, std::string_view account) = 0;
};

}  // namespace korvane::platform
