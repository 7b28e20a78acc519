#include "app/settings_window/settings_window_view_model.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/localized.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

void dropSettingsViewLater(std::unique_ptr<QObject> view) {
    // The view drops the old item on pageChanged; the object itself goes once control is back in
    // the event loop, after every binding to it is gone.
    if (view)
        view.release()->deleteLater();
}

}  // namespace

SettingsWindowViewModel::SettingsWindowViewModel(SettingsRouter& router, std::vector<Pane> panes,
                                                 std::vector<Page> pages,
                                                 SettingsPageCatalogue catalogue,
                                                 SettingsLocalizer localize, QObject* parent)
    : QObject(parent),
      router_(router),
      panes_(std::move(panes)),
      pages_(std::move(pages)),
      catalogue_(std::move(catalogue)),
      localize_(std::move(localize)),
      selection_(router.pane.get()),
      path_(router.path.get()) {
    results_ = searchResults();
    rebuildStack(true);
    onRouterPane_ = router_.pane.subscribe([this](SettingsPane pane) { select(pane); });
    onRouterPath_ = router_.path.subscribe([this](const std::vector<SettingsPage>& path) {
        if (path != path_) {
            path_ = path;
            rebuildStack(false);
        }
    });
    onRouterField_ = router_.field.subscribe([this](const std::string& field) {
        if (!field.empty())
            emit fieldAsked(QString::fromStdString(field));
    });
}

SettingsWindowViewModel::~SettingsWindowViewModel() = default;

std::vector<SettingsSearchResult> SettingsWindowViewModel::searchResults() const {
    return settingsSearchResults(query_.toStdString(), localize_, catalogue_);
}

void SettingsWindowViewModel::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    results_ = searchResults();
    emit queryChanged();
    emit rowsChanged();
    const bool selectedFound =
        std::any_of(results_.begin(), results_.end(),
                    [this](const SettingsSearchResult& found) { return found.pane == selection_; });
    if (!results_.empty() && !selectedFound)
        select(results_.front().pane);
}

QList<SettingsSidebarRow> SettingsWindowViewModel::rows() const {
    QList<SettingsSidebarRow> rows;
    for (const SettingsSearchResult& found : results_) {
        SettingsSidebarRow row{
            .title = ui::qtString(localize_(settingsPaneTitle(found.pane))),
            .symbol = QString::fromUtf8(settingsPaneSymbol(found.pane)),
            .tint = QString::fromUtf8(settingsTintHex(settingsPaneTint(found.pane)).data()),
            .selected = found.pane == selection_,
        };
        if (found.hint) {
            row.hint = ui::qtString(found.hintIsName ? *found.hint : localize_(*found.hint));
            // A match on the page's own title names the page once.
            if (found.page && *found.hint != found.page->title())
                row.hintPage = ui::qtString(localize_(found.page->title()));
        }
        rows.append(row);
    }
    return rows;
}

void SettingsWindowViewModel::select(SettingsPane pane) {
    if (pane == selection_)
        return;
    selection_ = pane;
    if (router_.pane.get() != pane)
        router_.pane.set(pane);
    std::vector<SettingsPage> path = path_;
    if (std::any_of(path.begin(), path.end(),
                    [pane](const SettingsPage& page) { return page.pane() != pane; }))
        path.clear();
    // While searching, the pane opens on the page its setting was found on.
    if (!query_.isEmpty()) {
        for (const SettingsSearchResult& found : results_) {
            if (found.pane != pane)
                continue;
            if (found.page)
                path = {*found.page};
            break;
        }
    }
    path_ = std::move(path);
    rebuildStack(true);
    emit rowsChanged();
    if (router_.path.get() != path_)
        router_.path.set(path_);
}

void SettingsWindowViewModel::setPath(std::vector<SettingsPage> path) {
    if (path == path_)
        return;
    path_ = std::move(path);
    rebuildStack(false);
    if (router_.path.get() != path_)
        router_.path.set(path_);
}

void SettingsWindowViewModel::chooseRow(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= results_.size())
        return;
    const SettingsSearchResult found = results_[static_cast<std::size_t>(index)];
    select(found.pane);
    if (found.page)
        setPath({*found.page});
}

void SettingsWindowViewModel::back() {
    if (path_.empty())
        return;
    std::vector<SettingsPage> path = path_;
    path.pop_back();
    setPath(std::move(path));
}

void SettingsWindowViewModel::rebuildStack(bool paneChanged) {
    if (paneChanged || stack_.empty()) {
        for (Shown& shown : stack_)
            dropSettingsViewLater(std::move(shown.view));
        stack_.clear();
        const Pane* root = paneView(selection_);
        stack_.push_back({std::nullopt, root ? root->makePage() : nullptr});
    }
    // The root stays; pushed pages stay while the path still starts with them.
    std::size_t kept = 1;
    while (kept < stack_.size() && kept - 1 < path_.size() && stack_[kept].page == path_[kept - 1])
        ++kept;
    while (stack_.size() > kept) {
        dropSettingsViewLater(std::move(stack_.back().view));
        stack_.pop_back();
    }
    for (std::size_t i = kept - 1; i < path_.size(); ++i) {
        const Page* view = pageView(path_[i]);
        stack_.push_back({path_[i], view ? view->makePage() : nullptr});
    }
    emit pageChanged();
}

QString SettingsWindowViewModel::title() const {
    if (!path_.empty())
        return ui::qtString(localize_(path_.back().title()));
    return ui::qtString(localize_(settingsPaneTitle(selection_)));
}

QObject* SettingsWindowViewModel::page() const {
    return stack_.empty() ? nullptr : stack_.back().view.get();
}

QString SettingsWindowViewModel::pageSource() const {
    if (!page())
        return {};
    if (!path_.empty())
        return pageView(path_.back())->source;
    return paneView(selection_)->source;
}

QString SettingsWindowViewModel::missingNotice() const {
    if (page())
        return {};
    return ui::qtString(settingsViewMissingText(
        selection_, path_.empty() ? std::nullopt : std::optional<SettingsPage>(path_.back())));
}

bool SettingsWindowViewModel::has(const SettingsDestination& destination) const {
    return destination.page ? pageView(*destination.page) != nullptr
                            : paneView(destination.pane) != nullptr;
}

const SettingsWindowViewModel::Pane* SettingsWindowViewModel::paneView(SettingsPane pane) const {
    for (const Pane& listed : panes_)
        if (listed.pane == pane)
            return &listed;
    return nullptr;
}

const SettingsWindowViewModel::Page* SettingsWindowViewModel::pageView(
    const SettingsPage& page) const {
    for (const Page& listed : pages_)
        if (listed.page == page)
            return &listed;
    return nullptr;
}

std::string settingsViewMissingText(SettingsPane pane, const std::optional<SettingsPage>& page) {
    const std::string title = page ? localized("SettingsWindow", page->title())
                                   : localized("SettingsWindow", settingsPaneTitle(pane));
    std::string text = fmt::format(
        fmt::runtime(
            localized("SettingsWindow", "The {} settings are not in this version of Korvane yet.")),
        title);
    // Where the one engine that needs no setting up comes from meanwhile.
    if (pane == SettingsPane::engineModels)
        text += " " + localized("SettingsWindow",
                                "The on-device model downloads from the ask bar when you first "
                                "need it.");
    return text;
}

}  // namespace korvane

#include "moc_settings_window_view_model.cpp"
