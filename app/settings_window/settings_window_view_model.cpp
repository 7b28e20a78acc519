#include "app/settings_window/settings_window_view_model.h"

#include <fmt/core.h>

#include <utility>

#include "core/localized.h"
#include "ui/text/qt_string.h"

namespace korvane {

SettingsWindowViewModel::SettingsWindowViewModel(std::vector<Pane> panes, QObject* parent)
    : QObject(parent), panes_(std::move(panes)) {
    if (!panes_.empty())
        makePage(0);
}

SettingsWindowViewModel::~SettingsWindowViewModel() = default;

QList<SettingsPaneRow> SettingsWindowViewModel::panes() const {
    QList<SettingsPaneRow> rows;
    for (const Pane& pane : panes_)
        rows.append({.title = ui::qtString(localized("SettingsWindow", pane.title)),
                     .symbol = QString::fromUtf8(pane.symbol)});
    return rows;
}

void SettingsWindowViewModel::setCurrentIndex(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= panes_.size())
        return;
    if (index == current_ && missingPaneNotice_.isEmpty())
        return;
    makePage(index);
}

QString SettingsWindowViewModel::pageSource() const {
    return current_ < 0 ? QString() : panes_[static_cast<std::size_t>(current_)].source;
}

bool SettingsWindowViewModel::Pane::stands(SettingsPane asked,
                                           const std::optional<std::string>& askedPage) const {
    return pane == asked && (!page || askedPage == page);
}

void SettingsWindowViewModel::open(SettingsPane pane, const std::optional<std::string>& page) {
    for (std::size_t i = 0; i < panes_.size(); ++i)
        if (panes_[i].stands(pane, page)) {
            makePage(static_cast<int>(i));
            return;
        }
    missingPaneNotice_ = ui::qtString(settingsPaneMissingText(pane));
    emit noticeChanged();
}

bool SettingsWindowViewModel::has(SettingsPane pane,
                                  const std::optional<std::string>& page) const {
    for (const Pane& listed : panes_)
        if (listed.stands(pane, page))
            return true;
    return false;
}

bool SettingsWindowViewModel::lists(SettingsPane pane) const {
    for (const Pane& listed : panes_)
        if (listed.pane == pane)
            return true;
    return false;
}

void SettingsWindowViewModel::makePage(int index) {
    if (!missingPaneNotice_.isEmpty()) {
        missingPaneNotice_.clear();
        emit noticeChanged();
    }
    // The view drops the old page's item on pageChanged; the page itself goes once control is
    // back in the event loop, after every binding to it is gone.
    if (page_)
        page_.release()->deleteLater();
    current_ = index;
    page_ = panes_[static_cast<std::size_t>(index)].makePage();
    emit pageChanged();
}

std::string settingsPaneMissingText(SettingsPane pane) {
    const char* title = nullptr;
    switch (pane) {
        case SettingsPane::general:
            title = localizable("SettingsWindow", "General");
            break;
        case SettingsPane::island:
            title = localizable("SettingsWindow", "Island");
            break;
        case SettingsPane::dictation:
            title = localizable("SettingsWindow", "Dictation");
            break;
        case SettingsPane::selectedText:
            title = localizable("SettingsWindow", "Selected Text");
            break;
        case SettingsPane::assistant:
            title = localizable("SettingsWindow", "AI Assistant");
            break;
        case SettingsPane::calendar:
            title = localizable("SettingsWindow", "Calendar");
            break;
        case SettingsPane::history:
            title = localizable("SettingsWindow", "History");
            break;
        case SettingsPane::engineModels:
            title = localizable("SettingsWindow", "Engine Models");
            break;
        case SettingsPane::shortcut:
            title = localizable("SettingsWindow", "Shortcut");
            break;
    }
    std::string text = fmt::format(
        fmt::runtime(
            localized("SettingsWindow", "The {} settings are not in this version of Korvane yet.")),
        localized("SettingsWindow", title));
    // Where the one engine that needs no setting up comes from meanwhile.
    if (pane == SettingsPane::engineModels)
        text += " " + localized("SettingsWindow",
                                "The on-device model downloads from the ask bar when you first "
                                "need it.");
    return text;
}

}  // namespace korvane

#include "moc_settings_window_view_model.cpp"
