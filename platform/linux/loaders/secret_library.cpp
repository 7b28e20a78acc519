// libsecret, opened the first time a secret (a service's key) is read, stored or removed.

#include <libsecret/secret.h>

#include "core/loading/lazy_library.h"

namespace korvane::platform {
namespace {

korvane::LazyLibrary& secret() {
    static korvane::LazyLibrary library("libsecret-1.so.0");
    return library;
}

}  // namespace
}  // namespace korvane::platform

using korvane::platform::secret;

// clang-format off
KORVANE_LAZY_FUNCTION(secret(), gchar *, secret_password_lookupv_sync, (const SecretSchema * schema, GHashTable * attributes, GCancellable * cancellable, GError ** error), (schema, attributes, cancellable, error))
KORVANE_LAZY_FUNCTION(secret(), gboolean, secret_password_storev_sync, (const SecretSchema * schema, GHashTable * attributes, const gchar * collection, const gchar * label, const gchar * password, GCancellable * cancellable, GError ** error), (schema, attributes, collection, label, password, cancellable, error))
KORVANE_LAZY_FUNCTION(secret(), gboolean, secret_password_clearv_sync, (const SecretSchema * schema, GHashTable * attributes, GCancellable * cancellable, GError ** error), (schema, attributes, cancellable, error))
KORVANE_LAZY_FUNCTION(secret(), void, secret_password_free, (gchar * password), (password))
// clang-format on
