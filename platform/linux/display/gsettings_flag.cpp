#include "platform/linux/display/gsettings_flag.h"

#include <gio/gio.h>

namespace korvane::platform {

std::optional<bool> readGSettingsFlag(const char* schemaId, const char* key) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return std::nullopt;
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (schema == nullptr)
        return std::nullopt;
    std::optional<bool> value;
    if (g_settings_schema_has_key(schema, key)) {
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key);
        if (g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey),
                                 G_VARIANT_TYPE_BOOLEAN)) {
            GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
            value = g_settings_get_boolean(settings, key) != FALSE;
            g_object_unref(settings);
        }
        g_settings_schema_key_unref(schemaKey);
    }
    g_settings_schema_unref(schema);
    return value;
}

}  // namespace korvane::platform
