#pragma once

// SettingsForm: a settings page as plain data, the grouped form the island pane's pages draw:
// sections (a header, rows, a footer) of a few row kinds, each row named by an id that the page's
// actions answer to. A page builds its form afresh from the settings and services whenever one
// of them changes (SettingsFormPage); the view draws the rows and hands every toggle, choice,
// press, commit and removal back by the row's id. Plain C++, main thread.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "settings/shortcuts/shortcut_owner.h"

namespace korvane {

enum class SettingsFormRowKind {
    // A switch with its title and caption.
    toggle,
    // A pop-up of `choices`, `current` chosen (-1: none shows).
    picker,
    // The same as segments side by side.
    segmented,
    // A labelled row whose value is `text` (a warning when `attention`), or the button `button`.
    value,
    // The button `button` at the trailing edge; with `confirmTitle` it asks first.
    button,
    // One entry of a list the user edits: icon, name, detail line, state and a remove button.
    entry,
    // A one-line text field holding `text`, committed on Return and when it loses focus; the
    // button `button` after it when set.
    field,
    // A line of secondary text; a link to `detail` when that is set. With `choices` and a
    // `symbol`: a column of labels, each a choice after the symbol.
    note,
    // A row that opens another page: tile, title and its short value.
    pageLink,
    // The head of a pane: its tile, name, a line under it and a button at the trailing edge.
    hero,
    // A widget of an arrangement: tile, title, a line under it (with the button `button`), its
    // sizes as `choices` when it has several (greyed while it is hidden), and its visibility as
    // `on`; drawn faded while its setting keeps it off (`attention`). A commit moves it: "up",
    // "down", or the raw value of a widget dropped on it.
    widget,
    // The global shortcut of `shortcut`, shown and changed as the Shortcut pane shows and
    // changes it (its switch, key caps and recorder); `text` is the shortcut as running text,
    // "Off" while there is none, for a window that cannot record keys.
    shortcut,
    // A labelled folder: its icon (`iconFile`, else the folder symbol), its name as the file
    // manager shows it (`text`) and "Choose…", which presses the row.
    folder,
};

// Every member has an initializer, so that the adders name only the fields their kind uses.
struct SettingsFormRow {
    SettingsFormRowKind kind = SettingsFormRowKind::note;
    std::string id{};
    std::string title{};
    std::string caption{};
    bool enabled = true;
    bool on = false;
    std::vector<std::string> choices{};
    int current = -1;
    std::string text{};
    bool attention = false;
    std::string button{};
    bool buttonEnabled = true;
    std::string placeholder{};
    // An icon by symbol name, or a picture file when `iconFile` is set.
    std::string symbol{};
    std::string iconFile{};
    std::string tint{};
    std::string detail{};
    std::string confirmTitle{};
    std::string confirmMessage{};
    std::string confirmAction{};
    std::optional<ShortcutOwner::Kind> shortcut{};
    // A row among others in an order of the user's (a Home widget): whether it can move up, and
    // down, among them.
    bool movesUp = false;
    bool movesDown = false;

    bool operator==(const SettingsFormRow&) const = default;
};

struct SettingsFormSection {
    std::string header;
    std::vector<SettingsFormRow> rows;
    // A warning in red above the footer ("Couldn't find that place.").
    std::string alert;
    std::string footer;

    bool operator==(const SettingsFormSection&) const = default;
};

// What a row does when the user acts on it.
struct SettingsFormActions {
    std::function<void(bool)> toggled;
    std::function<void(int)> chosen;
    // The value's or the row's button (after the confirmation, when it asks one).
    std::function<void()> pressed;
    std::function<void(const std::string&)> committed;
    std::function<void()> removed;
};

class SettingsForm {
public:
    // The row adders return the row, for the rare field the adder does not take; the reference
    // holds until the next row is added.
    // Starts a section; the rows added next go into it.
    void section(std::string header = {}, std::string footer = {});
    void setFooter(std::string footer);
    void setAlert(std::string alert);

    SettingsFormRow& toggle(std::string id, std::string title, std::string caption, bool on,
                            std::function<void(bool)> set, bool enabled = true);
    // `choices` by title; `current` -1 shows none.
    SettingsFormRow& picker(std::string id, std::string title, std::vector<std::string> choices,
                            int current, std::function<void(int)> choose, bool enabled = true);
    SettingsFormRow& segmented(std::string id, std::string title, std::vector<std::string> choices,
                               int current, std::function<void(int)> choose, bool enabled = true);
    // A labelled row with a text value; `attention` draws it as a warning.
    SettingsFormRow& value(std::string id, std::string title, std::string text,
                           bool attention = false, bool enabled = true);
    // A labelled row whose value is a button.
    SettingsFormRow& valueButton(std::string id, std::string title, std::string button,
                                 std::function<void()> press, bool enabled = true);
    SettingsFormRow& button(std::string id, std::string button, std::function<void()> press,
                            bool enabled = true);
    // A button that first asks: `title` as the question, `message`, the destructive `action`.
    SettingsFormRow& confirmedButton(std::string id, std::string button, std::string title,
                                     std::string message, std::string action,
                                     std::function<void()> press, bool enabled = true);
    // A list entry; `remove` null leaves the remove button off, `removable` false greys it.
    SettingsFormRow& entry(std::string id, std::string name, std::string detail, std::string symbol,
                           std::string iconFile, std::string state, std::function<void()> remove,
                           bool removable = true, std::string stateButton = {},
                           std::function<void()> pressState = {});
    SettingsFormRow& field(std::string id, std::string title, std::string text,
                           std::string placeholder, std::function<void(const std::string&)> commit,
                           bool enabled = true, std::string button = {},
                           std::function<void()> press = {});
    // The row of the global shortcut of `owner`; `text` is how it reads.
    SettingsFormRow& shortcut(std::string id, std::string title, ShortcutOwner::Kind owner,
                              std::string text);
    SettingsFormRow& note(std::string id, std::string text);
    // Labels of `texts`, one under the other, each after the symbol `symbol`.
    SettingsFormRow& labels(std::string id, std::string symbol, std::vector<std::string> texts);
    // The folder at `path`, labelled `title`; "Choose…" runs `choose`.
    SettingsFormRow& folder(std::string id, std::string title, const std::string& path,
                            std::function<void()> choose, bool enabled = true);
    // A note drawn as a link to `url`; pressing it runs `open`.
    SettingsFormRow& link(std::string id, std::string text, std::string url,
                          std::function<void()> open);
    SettingsFormRow& pageLink(std::string id, std::string title, std::string symbol,
                              std::string tint, std::string value, bool attention,
                              std::function<void()> open);
    SettingsFormRow& widget(std::string id, std::string title, std::string summary,
                            std::string symbol, std::string tint, std::vector<std::string> sizes,
                            int size, bool visible, bool available, SettingsFormActions actions);
    SettingsFormRow& hero(std::string id, std::string title, std::string subtitle,
                          std::string symbol, std::string tint, std::string button,
                          std::function<void()> press);

    const std::vector<SettingsFormSection>& sections() const { return sections_; }
    // The actions of the row `id`; null when no row has it.
    const SettingsFormActions* actions(const std::string& id) const;
    // The row `id` in any section; null when there is none.
    const SettingsFormRow* row(const std::string& id) const;

private:
    // Adds `row` to the last section, starting one when there is none.
    SettingsFormRow& add(SettingsFormRow row);
    SettingsFormRow& last() { return sections_.back().rows.back(); }

    std::vector<SettingsFormSection> sections_;
    std::map<std::string, SettingsFormActions> actions_;
};

}  // namespace korvane
