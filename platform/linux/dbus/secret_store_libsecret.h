#pragma once

// SecretStoreLibsecret: the SecretStore over the freedesktop Secret Service (GNOME Keyring,
// KWallet) through libsecret. Items use the schema "app.korvane.Secret" with the attributes
// "service" and "account" and are created in the default collection. When no secret service runs,
// or it is locked and cannot be unlocked, every call fails with "unavailable".

#include "platform/system/secret_store.h"

namespace korvane::platform {

class SecretStoreLibsecret final : public SecretStore {
public:
    Result<std::optional<std::string>> read(std::string_view service,
                                            std::string_view account) override;
    Result<void> write(std::string_view service, std::string_view account,
                       std::string_view secret) override;
    Result<void> remove(std::string_view service, std::string_view account) override;
};

}  // namespace korvane::platform
