#include "platform/linux/display/gsettings_list.h"

#include <gio/gio.h>

namespace korvane::platform {

std::vector<std::string> readGSettingsStrings(const char* schemaId, const char* key) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return {};
    GSettingsSchema* schema = g_settings_schema_source_lookup(source, schemaId, TRUE);
    if (schema == nullptr)
        return {};
    std::vector<std::string> values;
    if (g_settings_schema_has_key(schema, key)) {
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(schema, key);
        if (g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey),
                                 G_VARIANT_TYPE_STRING_ARRAY)) {
            GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
            gchar** strings = g_settings_get_strv(settings, key);
            for (gchar** at = strings; at && *at; ++at)
                values.emplace_back(*at);
            g_strfreev(strings);
            g_object_unref(settings);
        }
        g_settings_schema_key_unref(schemaKey);
    }
    g_settings_schema_unref(schema);
    return values;
}

}  // namespace korvane::platform
