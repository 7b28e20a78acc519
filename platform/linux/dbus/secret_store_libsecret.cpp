#include "platform/linux/dbus/secret_store_libsecret.h"

#include <libsecret/secret.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/logger.h"

namespace korvane::platform {
namespace {

const Logger& secretStoreLibsecretLogger() {
    static const Logger logger("app.korvane", "secrets");
    return logger;
}

const SecretSchema& schema() {
    static const SecretSchema schema = {"app.korvane.Secret",
                                        SECRET_SCHEMA_NONE,
                                        {
                                            {"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                            {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING},
                                        },
                                        0,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr,
                                        nullptr};
    return schema;
}

// Turns a libsecret error into the caller's error; the message names the operation and the
// service, never the secret.
Unexpected<Error> serviceError(std::string_view operation, std::string_view service,
                               GError* error) {
    const std::string detail = error ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    secretStoreLibsecretLogger().error("{} of a secret for {} failed: {}", operation, service,
                                       detail);
    std::string message = fmt::format("The secret store could not {}: {}", operation, detail);
    // GLib's D-Bus errors end without a full stop ("... was not provided by any .service
    // files"), and the message is shown as a sentence of its own.
    if (std::string_view(".!?").find(message.back()) == std::string_view::npos)
        message += '.';
    return fail("unavailable", std::move(message));
}

// The item's attributes, as the library's calls that take a table (rather than a list after
// `...`) want them; the texts stay the caller's.
using Attributes = std::unique_ptr<GHashTable, decltype(&g_hash_table_unref)>;
Attributes attributes(const std::string& service, const std::string& account) {
    Attributes table(g_hash_table_new(g_str_hash, g_str_equal), &g_hash_table_unref);
    g_hash_table_insert(table.get(), const_cast<char*>("service"),
                        const_cast<char*>(service.c_str()));
    g_hash_table_insert(table.get(), const_cast<char*>("account"),
                        const_cast<char*>(account.c_str()));
    return table;
}

bool hasNul(std::string_view text) {
    return text.find('\0') != std::string_view::npos;
}

Unexpected<Error> invalidName() {
    return fail("invalid-argument", "A secret's service and account must be plain text.");
}

}  // namespace

Result<std::optional<std::string>> SecretStoreLibsecret::read(std::string_view service,
                                                              std::string_view account) {
    if (hasNul(service) || hasNul(account))
        return invalidName();
    const std::string serviceText(service), accountText(account);
    GError* error = nullptr;
    gchar* secret = secret_password_lookupv_sync(
        &schema(), attributes(serviceText, accountText).get(), nullptr, &error);
    if (error)
        return serviceError("read", service, error);
    if (!secret)
        return std::optional<std::string>();
    std::optional<std::string> value(secret);
    secret_password_free(secret);  // wipes the copy libsecret held
    return value;
}

Result<void> SecretStoreLibsecret::write(std::string_view service, std::string_view account,
                                         std::string_view secret) {
    if (hasNul(service) || hasNul(account))
        return invalidName();
    // The secret travels as a C string; a NUL inside would silently cut it short.
    if (hasNul(secret))
        return fail("invalid-argument", "The secret contains a NUL character.");
    const std::string serviceText(service), accountText(account), secretText(secret);
    const std::string label = fmt::format("Korvane: {} ({})", serviceText, accountText);
    GError* error = nullptr;
    const gboolean stored = secret_password_storev_sync(
        &schema(), attributes(serviceText, accountText).get(), SECRET_COLLECTION_DEFAULT,
        label.c_str(), secretText.c_str(), nullptr, &error);
    if (error || !stored)
        return serviceError("store", service, error);
    return {};
}

Result<void> SecretStoreLibsecret::remove(std::string_view service, std::string_view account) {
    if (hasNul(service) || hasNul(account))
        return invalidName();
    const std::string serviceText(service), accountText(account);
    GError* error = nullptr;
    // The answer tells whether an item was there; a missing item is no error.
    secret_password_clearv_sync(&schema(), attributes(serviceText, accountText).get(), nullptr,
                                &error);
    if (error)
        return serviceError("delete", service, error);
    return {};
}

}  // namespace korvane::platform
