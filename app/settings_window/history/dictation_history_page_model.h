#pragma once

// DictationHistoryPageModel: the dictation history page of the settings window. It switches
// storing on and off and sets how long dictations stay, searches the final texts, lists the
// pinned matches apart (never paged) above one page of the others (25 by default) with its pager,
// and runs each row's actions: pin, insert into the previous application, copy (the row shows a
// tick for 1.5 s), show the text before clean-up, delete. "Export…" writes every stored dictation
// to a plain UTF-8 text file chosen in the file chooser, in one atomic write: a failed write
// leaves no partial file, is logged without its path and said in `exportError`. "Clear All" asks
// first and removes every record, pinned ones too, without undo.
//
// The page asked for is kept when records go; the shown page is clamped instead, so deleting the
// last record of the last page shows the page before, and the chosen page shows again once records
// come back. A row's tick and opened original are forgotten when it leaves the list. Everything is
// derived again on every change of the history and of the two settings. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/observable.h"
#include "core/uuid.h"

namespace korvane {

class AppSettings;
class HistoryStore;
class KeyedListModel;
class Scheduler;
struct TranscriptionRecord;

namespace platform {
class FileChooser;
class Pasteboard;
}  // namespace platform

// One row as QML draws it. The text and the original are shown as plain text, never localized.
struct DictationHistoryRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString metaLine MEMBER metaLine)
    Q_PROPERTY(bool pinned MEMBER pinned)
    Q_PROPERTY(bool copied MEMBER copied)
    Q_PROPERTY(bool hasOriginal MEMBER hasOriginal)
    Q_PROPERTY(bool showingOriginal MEMBER showingOriginal)
    Q_PROPERTY(QString original MEMBER original)

public:
    QString id{};
    QString text{};
    QString metaLine{};
    bool pinned = false;
    bool copied = false;
    bool hasOriginal = false;
    bool showingOriginal = false;
    QString original{};

    bool operator==(const DictationHistoryRow&) const = default;
};

class DictationHistoryPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings window")
    Q_PROPERTY(bool historyEnabled READ historyEnabled WRITE setHistoryEnabled NOTIFY changed)
    Q_PROPERTY(QStringList retentionLabels READ retentionLabels CONSTANT)
    Q_PROPERTY(int retentionIndex READ retentionIndex WRITE setRetentionIndex NOTIFY changed)
    // Exactly as typed; every edit goes back to the first page.
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY changed)
    // Whether anything is stored: the search field, "Export…" and "Clear All" show.
    Q_PROPERTY(bool hasRecords READ hasRecords NOTIFY changed)
    Q_PROPERTY(EmptyState emptyState READ emptyState NOTIFY changed)
    Q_PROPERTY(QString noResultsDetail READ noResultsDetail NOTIFY changed)
    // The pinned rows and those of the page shown, each a DictationHistoryRow's fields by name,
    // named by their record's id: a row keeps its delegate while its record stays listed, so that
    // what opens and closes on it moves.
    Q_MOC_INCLUDE("ui/keyed_list_model.h")
    Q_PROPERTY(korvane::KeyedListModel* pinnedRowModel READ pinnedRowModel CONSTANT)
    Q_PROPERTY(korvane::KeyedListModel* pageRowModel READ pageRowModel CONSTANT)
    // Whether the Pinned section shows: some pinned record matches the search.
    Q_PROPERTY(bool hasPinnedRows READ hasPinnedRows NOTIFY changed)
    Q_PROPERTY(bool showsPager READ showsPager NOTIFY changed)
    Q_PROPERTY(QString pagerText READ pagerText NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    Q_PROPERTY(bool confirmingClear READ confirmingClear NOTIFY changed)
    Q_PROPERTY(QString clearMessage READ clearMessage NOTIFY changed)
    // Why the last export failed; empty when it did not.
    Q_PROPERTY(QString exportError READ exportError NOTIFY changed)

public:
    // What shows in place of rows: nothing (there are matches), no record at all, no match.
    enum class EmptyState { None, NoRecords, NoResults };
    Q_ENUM(EmptyState)

    static constexpr std::size_t kPageSize = 25;

    struct Environment {
        AppSettings& settings;
        HistoryStore& history;
        platform::FileChooser& fileChooser;
        platform::Pasteboard& pasteboard;
        // The copy tick's timer and the clock of the rows' relative dates.
        Scheduler& mainQueue;
        // Leaves the program and types the text into the application in front before it.
        std::function<void(std::string)> insertIntoPreviousApp;
        std::size_t pageSize = kPageSize;
    };

    explicit DictationHistoryPageModel(Environment environment, QObject* parent = nullptr);
    ~DictationHistoryPageModel() override;

    bool historyEnabled() const;
    void setHistoryEnabled(bool enabled);
    QStringList retentionLabels() const;
    int retentionIndex() const;
    void setRetentionIndex(int index);
    QString query() const { return query_; }
    void setQuery(const QString& query);
    bool hasRecords() const;
    EmptyState emptyState() const;
    QString noResultsDetail() const;
    QList<DictationHistoryRow> pinnedRows() const { return pinnedRows_; }
    QList<DictationHistoryRow> pageRows() const { return pageRows_; }
    bool hasPinnedRows() const { return !pinnedRows_.isEmpty(); }
    KeyedListModel* pinnedRowModel() const { return pinnedRowModel_; }
    KeyedListModel* pageRowModel() const { return pageRowModel_; }
    bool showsPager() const { return pageCount() >= 2; }
    QString pagerText() const;
    bool canGoBack() const { return currentPage() > 0; }
    bool canGoForward() const { return currentPage() + 1 < pageCount(); }
    bool confirmingClear() const { return confirmingClear_; }
    QString clearMessage() const;
    QString exportError() const { return exportError_; }
    // The page asked for, the page shown (clamped) and the number of pages.
    std::size_t requestedPage() const { return page_; }
    std::size_t currentPage() const;
    std::size_t pageCount() const;

    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    Q_INVOKABLE void togglePin(const QString& id);
    Q_INVOKABLE void deleteRecord(const QString& id);
    // Puts the final text (never the original) on the clipboard; the row ticks for 1.5 s.
    Q_INVOKABLE void copyText(const QString& id);
    Q_INVOKABLE void toggleOriginal(const QString& id);
    Q_INVOKABLE void insertIntoPreviousApp(const QString& id);
    Q_INVOKABLE void askClear();
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void dismissClear();
    // "Export…": asks where; the chosen file gets every stored dictation.
    Q_INVOKABLE void exportHistory();
    Q_INVOKABLE void dismissExportError();
    // The file chooser's answer: no path means cancelled, and nothing is written.
    void writeExport(const std::vector<std::filesystem::path>& chosen);

signals:
    void changed();

private:
    const TranscriptionRecord* recordWithID(const QString& id) const;
    void rebuild();

    Environment environment_;
    QString query_;
    std::size_t page_ = 0;
    bool confirmingClear_ = false;
    QString exportError_;
    std::set<Uuid> copied_;
    std::set<Uuid> showingOriginal_;
    struct CopyTimer {
        Subscription timer;
        bool done = false;
    };
    // A list: a timer's task refers to its own entry.
    std::list<CopyTimer> copyTimers_;
    // Derived on every change.
    QList<DictationHistoryRow> pinnedRows_;
    QList<DictationHistoryRow> pageRows_;
    KeyedListModel* pinnedRowModel_;
    KeyedListModel* pageRowModel_;
    std::size_t matchCount_ = 0;
    std::size_t unpinnedCount_ = 0;
    std::vector<Subscription> subscriptions_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
