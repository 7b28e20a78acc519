#include "settings/storage/setting_form.h"

#include <utility>

#include "platform/files/defaults_store.h"

namespace korvane {

StoredForm SettingForm<std::optional<std::string>>::encode(
    const std::optional<std::string>& value) {
    if (!value)
        return std::nullopt;
    return platform::PlistValue(*value);
}

StoredForm SettingForm<std::vector<std::string>>::encode(const std::vector<std::string>& texts) {
    platform::PlistArray array;
    array.reserve(texts.size());
    for (const auto& text : texts)
        array.emplace_back(text);
    return platform::PlistValue(std::move(array));
}

StoredForm SettingForm<std::optional<SettingPoint>>::encode(
    const std::optional<SettingPoint>& point) {
    if (!point)
        return std::nullopt;
    return platform::PlistValue(platform::PlistArray{point->x, point->y});
}

StoredForm SettingForm<std::optional<SettingSize>>::encode(const std::optional<SettingSize>& size) {
    if (!size)
        return std::nullopt;
    return platform::PlistValue(platform::PlistArray{size->width, size->height});
}

StoredForm RequiredShortcutForm::encode(const Shortcut& shortcut) {
    return storedShortcut(shortcut, ShortcutStorageClass::required);
}

namespace internal {
Result<void> canStoreForm(const platform::DefaultsDomain& defaults, std::string_view key,
                          const StoredForm& form) {
    if (form)
        return defaults.canSet(key, *form);
    return {};
}

Result<void> writeStoredForm(platform::DefaultsDomain& defaults, std::string_view key,
                             StoredForm form) {
    if (form)
        return defaults.trySet(key, std::move(*form));
    defaults.remove(key);
    return {};
}
}  // namespace internal

}  // namespace korvane
