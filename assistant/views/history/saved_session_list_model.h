#pragma once

// SavedSessionListModel: the saved-session list of the History settings pane: the search field's
// query, the rows of one page (25 by default) with their expanded state, the pager, the empty
// states, the footnote for the retention, "Clear All" with its question, and the plain-text export
// of every saved session through the file chooser's save mode. Only the shown page's rows are
// built; a row that leaves the page forgets that it was expanded. A finished export says where the
// file went in `exportNotice`; a failed one is reported in `exportError` with its reason. Redraws
// on every change of the saved sessions and of the retention setting. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "assistant/history/saved_session_list.h"
#include "assistant/history/saved_session_row_texts.h"
#include "assistant/views/history/saved_session_row_item.h"
#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

class AppSettings;
class AssistantSessionStore;
struct AssistantSessionRecord;
class KeyedListModel;

namespace platform {
class FileChooser;
}

class SavedSessionListModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the History settings pane")
    // Exactly as typed; every change goes back to the first page.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    // The trimmed query, which rows and answers mark.
    Q_PROPERTY(QString search READ search NOTIFY changed)
    // Whether the store holds any session: the search field, "Export…" and "Clear All" show.
    Q_PROPERTY(bool hasSessions READ hasSessions NOTIFY changed)
    Q_PROPERTY(EmptyState emptyState READ emptyState NOTIFY changed)
    Q_PROPERTY(QString noResultsDetail READ noResultsDetail NOTIFY changed)
    // The rows of the shown page, each a SavedSessionRow's fields by name, named by their
    // session's id: a row keeps its delegate while its session stays on the page, so that its
    // conversation opens and closes in place.
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(korvane::KeyedListModel* rowModel READ rowModel CONSTANT)
    Q_PROPERTY(bool showsPager READ showsPager NOTIFY changed)
    Q_PROPERTY(QString pagerText READ pagerText NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(QString footnote READ footnote NOTIFY changed)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY changed)
    // Why the last export failed; empty when it did not.
    Q_PROPERTY(QString exportError READ exportError NOTIFY changed)
    // Where the last export was saved ("Exported 3 sessions to /home/ada/Sessions.txt."); empty
    // before the first and after a failed one.
    Q_PROPERTY(QString exportNotice READ exportNotice NOTIFY changed)

public:
    // What shows instead of rows: nothing (there are rows), the store holds no session, or no
    // session matches the search.
    enum class EmptyState { None, NoSessions, NoResults };
    Q_ENUM(EmptyState)

    struct Environment {
        AppSettings& settings;
        AssistantSessionStore& store;
        platform::FileChooser& fileChooser;
        saved_session_list::DeletionHooks deletion;
        SessionTextPlace place;  // where dates and times are written
        std::size_t pageSize = saved_session_list::kPageSize;
    };

    explicit SavedSessionListModel(Environment environment, QObject* parent = nullptr);
    ~SavedSessionListModel() override;

    QString query() const { return query_; }
    void setQuery(const QString& query);
    QString search() const;
    bool hasSessions() const;
    EmptyState emptyState() const;
    QString noResultsDetail() const;
    QList<SavedSessionRow> rows() const { return rows_; }
    KeyedListModel* rowModel() const { return rowModel_; }
    bool showsPager() const;
    QString pagerText() const;
    bool canGoBack() const;
    bool canGoForward() const;
    QString footnote() const;
    bool confirmingClear() const { return confirmingClear_; }
    QString exportError() const { return exportError_; }
    QString exportNotice() const { return exportNotice_; }
    // The page asked for (not clamped) and the ids of the rows shown.
    std::size_t requestedPage() const { return page_; }
    std::vector<Uuid> shownIDs() const { return shownIDs_; }
    // Rows built since the model was made.
    std::size_t rowsBuiltForTest() const { return rowsBuilt_; }

    Q_INVOKABLE void goToPage(int page);
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void toggleExpanded(const QString& id);
    // The row's trash: deletes the session at once, without undo, unless it is recording.
    Q_INVOKABLE void deleteSession(const QString& id);
    // "Clear All" in the header asks; the question's "Clear All" deletes; any other close
    // dismisses.
    Q_INVOKABLE void askClear();
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void dismissClear();
    // "Export…": asks where to save; the chosen file gets every saved session.
    Q_INVOKABLE void exportSessions();
    Q_INVOKABLE void dismissExportError();
    // The save panel's answer: no path means cancelled, and nothing is written.
    void writeExport(const std::vector<std::filesystem::path>& chosen);

signals:
    void changed();

private:
    void rebuild();

    Environment environment_;
    QString query_;
    std::size_t page_ = 0;
    bool confirmingClear_ = false;
    QString exportError_;
    QString exportNotice_;
    std::set<Uuid> expanded_;
    // Derived on every redraw.
    QList<SavedSessionRow> rows_;
    KeyedListModel* rowModel_;
    std::vector<Uuid> shownIDs_;
    std::size_t matchCount_ = 0;
    std::size_t rowsBuilt_ = 0;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
