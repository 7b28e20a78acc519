#include "app/settings_window/island/form/settings_form.h"

#include <utility>

#include "app/settings_window/island/form/island_settings_paths.h"

namespace korvane {

void SettingsForm::section(std::string header, std::string footer) {
    sections_.push_back(
        {.header = std::move(header), .rows = {}, .alert = {}, .footer = std::move(footer)});
}

void SettingsForm::setFooter(std::string footer) {
    if (sections_.empty())
        section();
    sections_.back().footer = std::move(footer);
}

void SettingsForm::setAlert(std::string alert) {
    if (sections_.empty())
        section();
    sections_.back().alert = std::move(alert);
}

SettingsFormRow& SettingsForm::add(SettingsFormRow row) {
    if (sections_.empty())
        section();
    return sections_.back().rows.emplace_back(std::move(row));
}

SettingsFormRow& SettingsForm::toggle(std::string id, std::string title, std::string caption,
                                      bool on, std::function<void(bool)> set, bool enabled) {
    actions_[id].toggled = std::move(set);
    return add({.kind = SettingsFormRowKind::toggle,
                .id = std::move(id),
                .title = std::move(title),
                .caption = std::move(caption),
                .enabled = enabled,
                .on = on});
}

SettingsFormRow& SettingsForm::picker(std::string id, std::string title,
                                      std::vector<std::string> choices, int current,
                                      std::function<void(int)> choose, bool enabled) {
    actions_[id].chosen = std::move(choose);
    return add({.kind = SettingsFormRowKind::picker,
                .id = std::move(id),
                .title = std::move(title),
                .enabled = enabled,
                .choices = std::move(choices),
                .current = current});
}

SettingsFormRow& SettingsForm::segmented(std::string id, std::string title,
                                         std::vector<std::string> choices, int current,
                                         std::function<void(int)> choose, bool enabled) {
    SettingsFormRow& row = picker(std::move(id), std::move(title), std::move(choices), current,
                                  std::move(choose), enabled);
    row.kind = SettingsFormRowKind::segmented;
    return row;
}

SettingsFormRow& SettingsForm::value(std::string id, std::string title, std::string text,
                                     bool attention, bool enabled) {
    return add({.kind = SettingsFormRowKind::value,
                .id = std::move(id),
                .title = std::move(title),
                .enabled = enabled,
                .text = std::move(text),
                .attention = attention});
}

SettingsFormRow& SettingsForm::valueButton(std::string id, std::string title, std::string button,
                                           std::function<void()> press, bool enabled) {
    actions_[id].pressed = std::move(press);
    return add({.kind = SettingsFormRowKind::value,
                .id = std::move(id),
                .title = std::move(title),
                .enabled = enabled,
                .button = std::move(button)});
}

SettingsFormRow& SettingsForm::shortcut(std::string id, std::string title,
                                        ShortcutOwner::Kind owner, std::string text) {
    return add({.kind = SettingsFormRowKind::shortcut,
                .id = std::move(id),
                .title = std::move(title),
                .text = std::move(text),
                .shortcut = owner});
}

SettingsFormRow& SettingsForm::button(std::string id, std::string button,
                                      std::function<void()> press, bool enabled) {
    actions_[id].pressed = std::move(press);
    return add({.kind = SettingsFormRowKind::button,
                .id = std::move(id),
                .enabled = enabled,
                .button = std::move(button)});
}

SettingsFormRow& SettingsForm::confirmedButton(std::string id, std::string button,
                                               std::string title, std::string message,
                                               std::string action, std::function<void()> press,
                                               bool enabled) {
    SettingsFormRow& row =
        this->button(std::move(id), std::move(button), std::move(press), enabled);
    row.confirmTitle = std::move(title);
    row.confirmMessage = std::move(message);
    row.confirmAction = std::move(action);
    return row;
}

SettingsFormRow& SettingsForm::entry(std::string id, std::string name, std::string detail,
                                     std::string symbol, std::string iconFile, std::string state,
                                     std::function<void()> remove, bool removable,
                                     std::string stateButton, std::function<void()> pressState) {
    SettingsFormActions& actions = actions_[id];
    actions.removed = std::move(remove);
    actions.pressed = std::move(pressState);
    // `on` says whether the row has its remove button, `enabled` whether it works.
    return add({.kind = SettingsFormRowKind::entry,
                .id = std::move(id),
                .title = std::move(name),
                .enabled = removable,
                .on = static_cast<bool>(actions.removed),
                .text = std::move(state),
                .button = std::move(stateButton),
                .symbol = std::move(symbol),
                .iconFile = std::move(iconFile),
                .detail = std::move(detail)});
}

SettingsFormRow& SettingsForm::field(std::string id, std::string title, std::string text,
                                     std::string placeholder,
                                     std::function<void(const std::string&)> commit, bool enabled,
                                     std::string button, std::function<void()> press) {
    SettingsFormActions& actions = actions_[id];
    actions.committed = std::move(commit);
    actions.pressed = std::move(press);
    return add({.kind = SettingsFormRowKind::field,
                .id = std::move(id),
                .title = std::move(title),
                .enabled = enabled,
                .text = std::move(text),
                .button = std::move(button),
                .placeholder = std::move(placeholder)});
}

SettingsFormRow& SettingsForm::note(std::string id, std::string text) {
    return add({.kind = SettingsFormRowKind::note, .id = std::move(id), .text = std::move(text)});
}

SettingsFormRow& SettingsForm::labels(std::string id, std::string symbol,
                                      std::vector<std::string> texts) {
    return add({.kind = SettingsFormRowKind::note,
                .id = std::move(id),
                .choices = std::move(texts),
                .symbol = std::move(symbol)});
}

SettingsFormRow& SettingsForm::folder(std::string id, std::string title, const std::string& path,
                                      std::function<void()> choose, bool enabled) {
    actions_[id].pressed = std::move(choose);
    return add({.kind = SettingsFormRowKind::folder,
                .id = std::move(id),
                .title = std::move(title),
                .enabled = enabled,
                .text = folderDisplayName(path)});
}

SettingsFormRow& SettingsForm::link(std::string id, std::string text, std::string url,
                                    std::function<void()> open) {
    actions_[id].pressed = std::move(open);
    SettingsFormRow& row = note(std::move(id), std::move(text));
    row.detail = std::move(url);
    return row;
}

SettingsFormRow& SettingsForm::pageLink(std::string id, std::string title, std::string symbol,
                                        std::string tint, std::string value, bool attention,
                                        std::function<void()> open) {
    actions_[id].pressed = std::move(open);
    return add({.kind = SettingsFormRowKind::pageLink,
                .id = std::move(id),
                .title = std::move(title),
                .text = std::move(value),
                .attention = attention,
                .symbol = std::move(symbol),
                .tint = std::move(tint)});
}

SettingsFormRow& SettingsForm::widget(std::string id, std::string title, std::string summary,
                                      std::string symbol, std::string tint,
                                      std::vector<std::string> sizes, int size, bool visible,
                                      bool available, SettingsFormActions actions) {
    actions_[id] = std::move(actions);
    return add({.kind = SettingsFormRowKind::widget,
                .id = std::move(id),
                .title = std::move(title),
                .caption = std::move(summary),
                .on = visible,
                .choices = std::move(sizes),
                .current = size,
                .attention = !available,
                .symbol = std::move(symbol),
                .tint = std::move(tint)});
}

SettingsFormRow& SettingsForm::hero(std::string id, std::string title, std::string subtitle,
                                    std::string symbol, std::string tint, std::string button,
                                    std::function<void()> press) {
    actions_[id].pressed = std::move(press);
    return add({.kind = SettingsFormRowKind::hero,
                .id = std::move(id),
                .title = std::move(title),
                .caption = std::move(subtitle),
                .button = std::move(button),
                .symbol = std::move(symbol),
                .tint = std::move(tint)});
}

const SettingsFormActions* SettingsForm::actions(const std::string& id) const {
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : &found->second;
}

const SettingsFormRow* SettingsForm::row(const std::string& id) const {
    for (const SettingsFormSection& section : sections_)
        for (const SettingsFormRow& row : section.rows)
            if (row.id == id)
                return &row;
    return nullptr;
}

}  // namespace korvane
