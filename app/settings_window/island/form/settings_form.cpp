#include "app/settings_window/island/form/settings_form.h"

#include <utility>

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

SettingsFormRow& SettingsForm::add(SettingsFormRowKind kind, std::string id) {
    if (sections_.empty())
        section();
    SettingsFormRow& row = sections_.back().rows.emplace_back();
    row.kind = kind;
    row.id = std::move(id);
    return row;
}

SettingsFormRow& SettingsForm::toggle(std::string id, std::string title, std::string caption,
                                      bool on, std::function<void(bool)> set, bool enabled) {
    actions_[id].toggled = std::move(set);
    SettingsFormRow& row = add(SettingsFormRowKind::toggle, std::move(id));
    row.title = std::move(title);
    row.caption = std::move(caption);
    row.on = on;
    row.enabled = enabled;
    return row;
}

SettingsFormRow& SettingsForm::picker(std::string id, std::string title,
                                      std::vector<std::string> choices, int current,
                                      std::function<void(int)> choose, bool enabled) {
    actions_[id].chosen = std::move(choose);
    SettingsFormRow& row = add(SettingsFormRowKind::picker, std::move(id));
    row.title = std::move(title);
    row.choices = std::move(choices);
    row.current = current;
    row.enabled = enabled;
    return row;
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
    SettingsFormRow& row = add(SettingsFormRowKind::value, std::move(id));
    row.title = std::move(title);
    row.text = std::move(text);
    row.attention = attention;
    row.enabled = enabled;
    return row;
}

SettingsFormRow& SettingsForm::valueButton(std::string id, std::string title, std::string button,
                                           std::function<void()> press, bool enabled) {
    actions_[id].pressed = std::move(press);
    SettingsFormRow& row = add(SettingsFormRowKind::value, std::move(id));
    row.title = std::move(title);
    row.button = std::move(button);
    row.enabled = enabled;
    return row;
}

SettingsFormRow& SettingsForm::button(std::string id, std::string button,
                                      std::function<void()> press, bool enabled) {
    actions_[id].pressed = std::move(press);
    SettingsFormRow& row = add(SettingsFormRowKind::button, std::move(id));
    row.button = std::move(button);
    row.enabled = enabled;
    return row;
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
    const bool hasRemove = static_cast<bool>(actions.removed);
    SettingsFormRow& row = add(SettingsFormRowKind::entry, std::move(id));
    row.title = std::move(name);
    row.detail = std::move(detail);
    row.symbol = std::move(symbol);
    row.iconFile = std::move(iconFile);
    row.text = std::move(state);
    row.button = std::move(stateButton);
    // `on` says whether the row has its remove button, `enabled` whether it works.
    row.on = hasRemove;
    row.enabled = removable;
    return row;
}

SettingsFormRow& SettingsForm::field(std::string id, std::string title, std::string text,
                                     std::string placeholder,
                                     std::function<void(const std::string&)> commit, bool enabled,
                                     std::string button, std::function<void()> press) {
    SettingsFormActions& actions = actions_[id];
    actions.committed = std::move(commit);
    actions.pressed = std::move(press);
    SettingsFormRow& row = add(SettingsFormRowKind::field, std::move(id));
    row.title = std::move(title);
    row.text = std::move(text);
    row.placeholder = std::move(placeholder);
    row.button = std::move(button);
    row.enabled = enabled;
    return row;
}

SettingsFormRow& SettingsForm::note(std::string id, std::string text) {
    SettingsFormRow& row = add(SettingsFormRowKind::note, std::move(id));
    row.text = std::move(text);
    return row;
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
    SettingsFormRow& row = add(SettingsFormRowKind::pageLink, std::move(id));
    row.title = std::move(title);
    row.symbol = std::move(symbol);
    row.tint = std::move(tint);
    row.text = std::move(value);
    row.attention = attention;
    return row;
}

SettingsFormRow& SettingsForm::widget(std::string id, std::string title, std::string summary,
                                      std::string symbol, std::string tint,
                                      std::vector<std::string> sizes, int size, bool visible,
                                      bool available, SettingsFormActions actions) {
    actions_[id] = std::move(actions);
    SettingsFormRow& row = add(SettingsFormRowKind::widget, std::move(id));
    row.title = std::move(title);
    row.caption = std::move(summary);
    row.symbol = std::move(symbol);
    row.tint = std::move(tint);
    row.choices = std::move(sizes);
    row.current = size;
    row.on = visible;
    row.attention = !available;
    return row;
}

SettingsFormRow& SettingsForm::hero(std::string id, std::string title, std::string subtitle,
                                    std::string symbol, std::string tint, std::string button,
                                    std::function<void()> press) {
    actions_[id].pressed = std::move(press);
    SettingsFormRow& row = add(SettingsFormRowKind::hero, std::move(id));
    row.title = std::move(title);
    row.caption = std::move(subtitle);
    row.symbol = std::move(symbol);
    row.tint = std::move(tint);
    row.button = std::move(button);
    return row;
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
