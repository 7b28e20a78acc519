// The API keys of remote engines in the secret store. The key itself never reaches a log line:
// only the engine's id and the store's own error text do.

#include "core/logger.h"
#include "core/text/unicode_text.h"
#include "core/uuid.h"
#include "dictation/engines/remote_endpoint.h"
#include "platform/system/secret_store.h"
#include "settings/engines/remote_model.h"

namespace korvane {
namespace {

const Logger& remoteKeyLog() {
    static const Logger log("app.korvane", "RemoteEndpoint");
    return log;
}

}  // namespace

Result<void> RemoteEndpoint::setAPIKey(const std::optional<std::string>& key, const Uuid& id,
                                       platform::SecretStore& secrets) {
    const std::string trimmed = key ? trimmedWhitespace(*key) : std::string();
    const std::string account = id.toString();
    Result<void> stored = trimmed.empty() ? secrets.remove(kRemoteModelKeyService, account)
                                          : secrets.write(kRemoteModelKeyService, account, trimmed);
    if (!stored) {
        remoteKeyLog().error("Could not store the API key of remote engine {}: {}", account,
                             stored.error().message);
    }
    return stored;
}

std::optional<std::string> RemoteEndpoint::apiKey(const Uuid& id, platform::SecretStore& secrets) {
    auto key = secrets.read(kRemoteModelKeyService, id.toString());
    if (!key) {
        remoteKeyLog().warning("The API key of remote engine {} could not be read: {}",
                               id.toString(), key.error().message);
        return std::nullopt;
    }
    if (!*key || (*key)->empty())
        return std::nullopt;
    return std::move(**key);
}

}  // namespace korvane
