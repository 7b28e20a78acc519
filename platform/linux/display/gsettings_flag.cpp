#include "platform/linux/display/gsettings_flag.h"

#include <gio/gio.h>

namespace korvane::platform {

namespace {

// The settings of a key of `type`, or none when the schema or such a key is missing; the caller
// unrefs what it gets.
GSettings* keySettings(const char* schemaId, const char* key, const GVariantType* type) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return nullptr;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (schema == nullptr)
        return nullptr;
    GSettings* settings = nullptr;
    if (g_settings_schema_has_key(schema, key)) {
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key);
        if (g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey), type))
            settings = g_settings_new_full(schema, nullptr, nullptr);
        g_settings_schema_key_unref(schemaKey);
    }
    g_settings_schema_unref(schema);
    return settings;
}

GSettings* flagSettings(const char* schemaId, const char* key) {
    return keySettings(schemaId, key, G_VARIANT_TYPE_BOOLEAN);
}

}  // namespace

std::optional<bool> readGSettingsFlag(const char* schemaId, const char* key) {
    GSettings* settings = flagSettings(schemaId, key);
    if (settings == nullptr)
        return std::nullopt;
    const bool value = g_settings_get_boolean(settings, key) != FALSE;
    g_object_unref(settings);
    return value;
}

bool writeGSettingsFlag(const char* schemaId, const char* key, bool value) {
    GSettings* settings = flagSettings(schemaId, key);
    if (settings == nullptr)
        return false;
    const bool written = g_settings_set_boolean(settings, key, value ? TRUE : FALSE) != FALSE;
    // Other programs (and the desktop's own switch) read it from the backend.
    g_settings_sync();
    g_object_unref(settings);
    return written;
}

std::optional<double> readGSettingsNumber(const char* schemaId, const char* key) {
    GSettings* settings = keySettings(schemaId, key, G_VARIANT_TYPE_DOUBLE);
    if (settings == nullptr)
        return std::nullopt;
    const double value = g_settings_get_double(settings, key);
    g_object_unref(settings);
    return value;
}

}  // namespace korvane::platform
