#include "platform/linux/display/desktop_pictures_gsettings.h"

#include <gio/gio.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/display_outputs.h"
#include "platform/input/pasteboard.h"
#include "platform/linux/display/internal/desktop_picture_file.h"

namespace korvane::platform {

namespace {

struct BackgroundSchema {
    const char* id;
    // The picture's key, and whether it holds a URI (else a path).
    const char* pictureKey;
    bool holdsUri;
    // The picture shown in the dark style, where the desktop has one.
    const char* darkPictureKey;
};

BackgroundSchema backgroundSchema(DesktopPicturesGSettings::Desktop desktop) {
    switch (desktop) {
        case DesktopPicturesGSettings::Desktop::gnome:
            return {"org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"};
        case DesktopPicturesGSettings::Desktop::cinnamon:
            return {"org.cinnamon.desktop.background", "picture-uri", true, nullptr};
        case DesktopPicturesGSettings::Desktop::mate:
            return {"org.mate.background", "picture-filename", false, nullptr};
    }
    return {"org.gnome.desktop.background", "picture-uri", true, "picture-uri-dark"};
}

// The schema's settings when it is installed with the text keys a background needs; the caller
// unrefs them. (GSettings aborts the program on a missing schema or key.)
GSettings* backgroundSettings(const BackgroundSchema& schema, bool* hasDarkKey = nullptr) {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return nullptr;
    GSettingsSchema* found = g_settings_schema_source_lookup(source, schema.id, TRUE);
    if (found == nullptr)
        return nullptr;
    const auto isText = [found](const char* key) {
        if (!g_settings_schema_has_key(found, key))
            return false;
        GSettingsSchemaKey* schemaKey = g_settings_schema_get_key(found, key);
        const bool text = g_variant_type_equal(g_settings_schema_key_get_value_type(schemaKey),
                                               G_VARIANT_TYPE_STRING);
        g_settings_schema_key_unref(schemaKey);
        return text;
    };
    GSettings* settings = nullptr;
    if (isText(schema.pictureKey) && isText("picture-options") && isText("primary-color"))
        settings = g_settings_new_full(found, nullptr, nullptr);
    if (hasDarkKey)
        *hasDarkKey = schema.darkPictureKey && isText(schema.darkPictureKey);
    g_settings_schema_unref(found);
    return settings;
}

std::string settingText(GSettings* settings, const char* key) {
    gchar* value = g_settings_get_string(settings, key);
    std::string text = value ? value : "";
    g_free(value);
    return text;
}

struct BackgroundStyle {
    const char* nick;
    int scaling;
    bool allowsClipping;
};
constexpr BackgroundStyle kBackgroundStyles[] = {
    {"zoom", 3, true}, {"scaled", 3, false}, {"stretched", 1, false}, {"centered", 2, false}};

const char* styleNick(const DesktopPictureOptions& options) {
    switch (options.scaling.value_or(3)) {
        case 1:
            return "stretched";
        case 2:
            return "centered";
        default:
            return options.allowsClipping == false ? "scaled" : "zoom";
    }
}

// "#rgb", "#rrggbb" or "#rrrrggggbbbb"; none for anything else.
std::optional<DesktopPictureColor> parsedPrimaryColor(std::string_view text) {
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 6 && text.size() != 12)
        return std::nullopt;
    const std::size_t digits = text.size() / 3;
    const double most = std::pow(16.0, static_cast<double>(digits)) - 1;
    double channels[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        unsigned value = 0;
        const char* first = text.data() + i * digits;
        const auto read = std::from_chars(first, first + digits, value, 16);
        if (read.ec != std::errc() || read.ptr != first + digits)
            return std::nullopt;
        channels[i] = value / most;
    }
    return DesktopPictureColor{channels[0], channels[1], channels[2], 1};
}

std::string primaryColorText(const DesktopPictureColor& color) {
    const auto channel = [](double value) {
        return static_cast<unsigned>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(color.red), channel(color.green),
                  channel(color.blue));
    return text;
}

// Whether GNOME shows its dark style now (org.gnome.desktop.interface's color-scheme), whose
// picture is the dark twin's.
bool prefersDark() {
    GSettingsSchemaSource* source = g_settings_schema_source_get_default();
    if (source == nullptr)
        return false;
    GSettingsSchema* schema =
        g_settings_schema_source_lookup(source, "org.gnome.desktop.interface", TRUE);
    if (schema == nullptr)
        return false;
    bool dark = false;
    if (g_settings_schema_has_key(schema, "color-scheme")) {
        GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
        dark = settingText(settings, "color-scheme") == "prefer-dark";
        g_object_unref(settings);
    }
    g_settings_schema_unref(schema);
    return dark;
}

DesktopPictureFailure settingsFailure(std::int64_t code, std::string description) {
    return DesktopPictureFailure{"GSettings", code, std::move(description)};
}

// One key of the background and the text it is given.
struct BackgroundWrite {
    const char* key;
    std::string value;
};

// Writes the keys all at once, so the desktop never shows a picture with another's options;
// writes nothing where one is locked. Releases `settings`.
Result<void, DesktopPictureFailure> writeBackground(GSettings* settings,
                                                    const std::vector<BackgroundWrite>& writes) {
    for (const BackgroundWrite& write : writes) {
        if (!g_settings_is_writable(settings, write.key)) {
            g_object_unref(settings);
            return fail(settingsFailure(3, "The desktop's background settings are locked."));
        }
    }
    g_settings_delay(settings);
    bool written = true;
    for (const BackgroundWrite& write : writes)
        written = g_settings_set_string(settings, write.key, write.value.c_str()) && written;
    if (written)
        g_settings_apply(settings);
    else
        g_settings_revert(settings);
    g_settings_sync();
    g_object_unref(settings);
    if (!written)
        return fail(settingsFailure(4, "The desktop did not take the background."));
    return {};
}

// The keys behind the background, in the order they are written back: the picture, its dark
// twin where the desktop has one, the style and the colour.
std::vector<const char*> pictureKeys(const BackgroundSchema& schema, bool hasDarkKey) {
    std::vector<const char*> keys{schema.pictureKey};
    if (hasDarkKey)
        keys.push_back(schema.darkPictureKey);
    keys.push_back("picture-options");
    keys.push_back("primary-color");
    return keys;
}

}  // namespace

bool DesktopPicturesGSettings::available(Desktop desktop) {
    GSettings* settings = backgroundSettings(backgroundSchema(desktop));
    if (!settings)
        return false;
    g_object_unref(settings);
    return true;
}

std::vector<DesktopPictureScreen> DesktopPicturesGSettings::screens() {
    std::optional<std::string> url;
    DesktopPictureOptions options;
    std::optional<DesktopPictureKeys> keys;
    const BackgroundSchema schema = backgroundSchema(desktop_);
    bool hasDarkKey = false;
    if (GSettings* settings = backgroundSettings(schema, &hasDarkKey)) {
        const std::string picture = settingText(
            settings, hasDarkKey && prefersDark() ? schema.darkPictureKey : schema.pictureKey);
        if (!picture.empty()) {
            if (schema.holdsUri && picture.find("://") != std::string::npos)
                url = picture;
            else if (picture.starts_with('/'))
                url = fileUrl(picture);
        }
        const std::string style = settingText(settings, "picture-options");
        for (const BackgroundStyle& known : kBackgroundStyles) {
            if (style == known.nick) {
                options.scaling = known.scaling;
                options.allowsClipping = known.allowsClipping;
            }
        }
        options.fillColor = parsedPrimaryColor(settingText(settings, "primary-color"));
        // Each key as it stands, so that a picture put back gets its light and dark twins and a
        // style the options cannot name (tiled, spanned) as they were.
        DesktopPictureKeys held;
        for (const char* key : pictureKeys(schema, hasDarkKey))
            held.values.emplace_back(key, settingText(settings, key));
        keys = std::move(held);
        g_object_unref(settings);
    }
    std::vector<DesktopPictureScreen> screens;
    for (const DisplayOutput& output : desktopPictureOutputs(outputs_)) {
        DesktopPictureScreen screen = desktopPictureScreen(output);
        screen.pictureUrl = url;
        screen.options = options;
        screen.keys = keys;
        screens.push_back(std::move(screen));
    }
    return screens;
}

Result<void, DesktopPictureFailure> DesktopPicturesGSettings::setPicture(
    std::uint32_t number, const std::string& url, const DesktopPictureOptions& options) {
    auto target = desktopPictureTarget(outputs_, number, url, codec_, "GSettings");
    if (!target)
        return fail(target.error());
    const BackgroundSchema schema = backgroundSchema(desktop_);
    bool hasDarkKey = false;
    GSettings* settings = backgroundSettings(schema, &hasDarkKey);
    if (!settings)
        return fail(settingsFailure(2, "The desktop's background settings are not installed."));
    const std::string picture = schema.holdsUri ? url : target->path;
    std::vector<BackgroundWrite> writes{{schema.pictureKey, picture}};
    if (hasDarkKey)
        writes.push_back({schema.darkPictureKey, picture});
    writes.push_back({"picture-options", styleNick(options)});
    if (options.fillColor)
        writes.push_back({"primary-color", primaryColorText(*options.fillColor)});
    return writeBackground(settings, writes);
}

Result<void, DesktopPictureFailure> DesktopPicturesGSettings::restorePicture(
    std::uint32_t number, const DesktopPictureKeys& keys) {
    const std::vector<DisplayOutput> shown = desktopPictureOutputs(outputs_);
    if (std::none_of(shown.begin(), shown.end(),
                     [&](const DisplayOutput& output) { return output.id == number; }))
        return fail(settingsFailure(1, "No display has that number."));
    const BackgroundSchema schema = backgroundSchema(desktop_);
    bool hasDarkKey = false;
    GSettings* settings = backgroundSettings(schema, &hasDarkKey);
    if (!settings)
        return fail(settingsFailure(2, "The desktop's background settings are not installed."));
    // Only the background's own keys are written, each as it was held; any other is passed over.
    std::vector<BackgroundWrite> writes;
    for (const char* key : pictureKeys(schema, hasDarkKey)) {
        const auto held = std::find_if(keys.values.begin(), keys.values.end(),
                                       [key](const auto& value) { return value.first == key; });
        if (held != keys.values.end())
            writes.push_back({key, held->second});
    }
    return writeBackground(settings, writes);
}

}  // namespace korvane::platform
