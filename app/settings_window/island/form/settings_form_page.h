#pragma once

// SettingsFormPage: one page of the island pane as its form (settings_form.h), built afresh from
// the settings and services it follows; SettingsFormHost keeps the page's current form, rebuilds
// it when something the page follows changes, and carries the user's acts on a row to the row's
// action. An act that changes what the page follows rebuilds the form once the act is over, so a
// row's action never outlives its own form. Plain C++, main thread; a page outlives nothing it
// follows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/settings_window/island/form/settings_form.h"
#include "core/observable.h"

namespace korvane {

class SettingsFormPage {
public:
    virtual ~SettingsFormPage() = default;

    virtual void build(SettingsForm& form) = 0;
    // The page came on screen: permissions the desktop does not announce are read again here.
    virtual void appeared() {}
    // The program became the active one again.
    virtual void becameActive() {}

    // Called whenever something the page follows changes.
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

protected:
    // Rebuilds the form whenever `source` (a setting or an observable value) changes.
    template <class Source>
    void follow(Source& source) {
        watches_.push_back(source.subscribe([this](const auto&) { changed(); }));
    }
    void changed() const {
        if (changed_)
            changed_();
    }

private:
    std::vector<Subscription> watches_;
    std::function<void()> changed_;
};

class SettingsFormHost {
public:
    // `redrawn` is called after the form changed; it may be empty.
    explicit SettingsFormHost(std::unique_ptr<SettingsFormPage> page,
                              std::function<void()> redrawn = {});

    const std::vector<SettingsFormSection>& sections() const { return form_.sections(); }
    const SettingsForm& form() const { return form_; }
    SettingsFormPage& page() { return *page_; }

    // The user's acts on the row `id`; a row without that act ignores it.
    void toggle(const std::string& id, bool on);
    void choose(const std::string& id, int index);
    void press(const std::string& id);
    void commit(const std::string& id, const std::string& text);
    void remove(const std::string& id);

    void appeared();
    void becameActive();

private:
    template <class Act>
    void act(Act&& act);
    void rebuild();

    std::unique_ptr<SettingsFormPage> page_;
    std::function<void()> redrawn_;
    SettingsForm form_;
    int acting_ = 0;
    bool stale_ = false;
};

}  // namespace korvane
