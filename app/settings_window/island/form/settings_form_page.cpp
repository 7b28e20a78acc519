#include "app/settings_window/island/form/settings_form_page.h"

#include <utility>

namespace korvane {

SettingsFormHost::SettingsFormHost(std::unique_ptr<SettingsFormPage> page,
                                   std::function<void()> redrawn)
    : page_(std::move(page)), redrawn_(std::move(redrawn)) {
    page_->onChange([this] {
        if (acting_ > 0)
            stale_ = true;
        else
            rebuild();
    });
    page_->build(form_);
}

void SettingsFormHost::rebuild() {
    stale_ = false;
    SettingsForm form;
    page_->build(form);
    const bool differs = form.sections() != form_.sections();
    // The actions change with the form even where its rows look the same.
    form_ = std::move(form);
    if (differs && redrawn_)
        redrawn_();
}

template <class Act>
void SettingsFormHost::act(Act&& act) {
    ++acting_;
    act();
    --acting_;
    if (acting_ == 0 && stale_)
        rebuild();
}

void SettingsFormHost::toggle(const std::string& id, bool on) {
    const SettingsFormActions* actions = form_.actions(id);
    const SettingsFormRow* row = form_.row(id);
    // A greyed row keeps its value whatever reaches it.
    if (actions == nullptr || !actions->toggled || row == nullptr || !row->enabled)
        return;
    act([toggled = actions->toggled, on] { toggled(on); });
}

void SettingsFormHost::choose(const std::string& id, int index) {
    const SettingsFormActions* actions = form_.actions(id);
    const SettingsFormRow* row = form_.row(id);
    if (actions == nullptr || !actions->chosen || row == nullptr || !row->enabled || index < 0 ||
        index >= static_cast<int>(row->choices.size()))
        return;
    // A hidden widget keeps its size.
    if (row->kind == SettingsFormRowKind::widget && !row->on)
        return;
    act([chosen = actions->chosen, index] { chosen(index); });
}

void SettingsFormHost::press(const std::string& id) {
    const SettingsFormActions* actions = form_.actions(id);
    const SettingsFormRow* row = form_.row(id);
    if (actions == nullptr || !actions->pressed || row == nullptr)
        return;
    // An entry's enabled flag is its remove button's; a field's button follows the field.
    if (row->kind != SettingsFormRowKind::entry && (!row->enabled || !row->buttonEnabled))
        return;
    act([pressed = actions->pressed] { pressed(); });
}

void SettingsFormHost::commit(const std::string& id, const std::string& text) {
    const SettingsFormActions* actions = form_.actions(id);
    const SettingsFormRow* row = form_.row(id);
    if (actions == nullptr || !actions->committed || row == nullptr || !row->enabled)
        return;
    act([committed = actions->committed, text] { committed(text); });
}

void SettingsFormHost::remove(const std::string& id) {
    const SettingsFormActions* actions = form_.actions(id);
    const SettingsFormRow* row = form_.row(id);
    if (actions == nullptr || !actions->removed || row == nullptr || !row->enabled)
        return;
    act([removed = actions->removed] { removed(); });
}

void SettingsFormHost::appeared() {
    act([this] { page_->appeared(); });
}

void SettingsFormHost::becameActive() {
    act([this] { page_->becameActive(); });
}

}  // namespace korvane
