#pragma once

// SettingsWindowViewModel: the settings window's sidebar, search and detail stack. The sidebar
// lists the nine panes, or while a search text is typed the panes it finds, each with a hint
// naming the setting and the page it is on; choosing a found setting opens its pane and pushes
// that page. The detail column shows the chosen pane's page with the pages pushed on it; Back
// pops one. The window keeps its own pane and path in step with the shared router both ways, so
// the program moves the window while it is open, and a page of another pane never stays pushed.
// A pane or page the window has no view for yet says so in its place. A destination naming a
// field of its page is told once the page shows (fieldAsked). Each view object is made
// afresh when its pane or page is shown, so its own flags start cleared. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/observable.h"
#include "settings/settings_router.h"
#include "settings/window/settings_search.h"

namespace korvane {

// One entry of the sidebar: the pane's tile and title, and under it the hint of a search.
struct SettingsSidebarRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString tint MEMBER tint)
    // The page the hint is on, before a chevron; empty when the hint is the page's own title or
    // a keyword of the pane.
    Q_PROPERTY(QString hintPage MEMBER hintPage)
    Q_PROPERTY(QString hint MEMBER hint)
    Q_PROPERTY(bool selected MEMBER selected)

public:
    QString title;
    QString symbol;
    QString tint;
    QString hintPage;
    QString hint;
    bool selected = false;

    bool operator==(const SettingsSidebarRow&) const = default;
};

class SettingsWindowViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")

    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(QList<korvane::SettingsSidebarRow> rows READ rows NOTIFY rowsChanged)
    // Whether a search found nothing ("No Results" over the empty list).
    Q_PROPERTY(bool noResults READ noResults NOTIFY rowsChanged)
    // The pane's title at its root, else the top page's.
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY pageChanged)
    // How many pages are pushed on the pane's root.
    Q_PROPERTY(int depth READ depth NOTIFY pageChanged)
    // The view object of the top of the stack and its QML file; null and empty when the window
    // has no view for it yet, and then `missingNotice` says so.
    Q_PROPERTY(QObject* page READ page NOTIFY pageChanged)
    Q_PROPERTY(QString pageSource READ pageSource NOTIFY pageChanged)
    Q_PROPERTY(QString missingNotice READ missingNotice NOTIFY pageChanged)

public:
    using MakeView = std::function<std::unique_ptr<QObject>()>;
    // The view of a pane's root.
    struct Pane {
        SettingsPane pane;
        QString source;
        MakeView makePage;
    };
    // The view of a pushed page.
    struct Page {
        SettingsPage page;
        QString source;
        MakeView makePage;
    };

    // Starts where `router` stands. `localize` looks the search's English keys up in the
    // interface language. The router outlives the view model.
    SettingsWindowViewModel(SettingsRouter& router, std::vector<Pane> panes,
                            std::vector<Page> pages, SettingsPageCatalogue catalogue,
                            SettingsLocalizer localize, QObject* parent = nullptr);
    ~SettingsWindowViewModel() override;

    QString query() const { return query_; }
    void setQuery(const QString& query);
    QList<SettingsSidebarRow> rows() const;
    bool noResults() const { return results_.empty(); }
    QString title() const;
    bool canGoBack() const { return !path_.empty(); }
    int depth() const { return static_cast<int>(path_.size()); }
    QObject* page() const;
    QString pageSource() const;
    QString missingNotice() const;

    SettingsPane selection() const { return selection_; }
    const std::vector<SettingsPage>& path() const { return path_; }

    // A click on the sidebar's row at `index`: selects its pane, then pushes the page the search
    // found the setting on.
    Q_INVOKABLE void chooseRow(int index);
    // Pops the top page; nothing at a pane's root.
    Q_INVOKABLE void back();

    // Whether the window has a view for that place: the pane's root, and the page when one is
    // named.
    bool has(const SettingsDestination& destination) const;

signals:
    void queryChanged();
    void rowsChanged();
    void pageChanged();
    // The window was opened to fill the field of the page on show whose row has the id `field`:
    // that field takes the keyboard.
    void fieldAsked(const QString& field);

private:
    struct Shown {
        std::optional<SettingsPage> page;
        std::unique_ptr<QObject> view;
    };

    std::vector<SettingsSearchResult> searchResults() const;
    void select(SettingsPane pane);
    void setPath(std::vector<SettingsPage> path);
    // Makes the views of the root and of the pages pushed, keeping those of an unchanged start.
    void rebuildStack(bool paneChanged);
    const Pane* paneView(SettingsPane pane) const;
    const Page* pageView(const SettingsPage& page) const;

    SettingsRouter& router_;
    std::vector<Pane> panes_;
    std::vector<Page> pages_;
    SettingsPageCatalogue catalogue_;
    SettingsLocalizer localize_;

    SettingsPane selection_;
    std::vector<SettingsPage> path_;
    QString query_;
    std::vector<SettingsSearchResult> results_;
    std::vector<Shown> stack_;
    Subscription onRouterPane_;
    Subscription onRouterPath_;
    Subscription onRouterField_;
};

// What the window says in place of a pane or page it has no view for yet, in the interface
// language.
std::string settingsViewMissingText(SettingsPane pane, const std::optional<SettingsPage>& page);

}  // namespace korvane
