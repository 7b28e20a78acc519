#include "assistant/views/history/saved_session_list_model.h"

#include <fmt/core.h>

#include <utility>

#include "assistant/history/saved_session_export.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/views/history/saved_session_row_item.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "core/logger.h"
#include "platform/files/file_chooser.h"
#include "settings/app_settings.h"
#include "ui/gadget_map.h"
#include "ui/keyed_list_model.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

const Logger& savedSessionListLogger() {
    static const Logger logger("app.korvane", "SessionHistory");
    return logger;
}

// Where a finished export went, as the pane confirms it.
std::string savedSessionsExportedText(std::size_t count, const std::filesystem::path& file) {
    return messageText(localized("AssistantSessionListSection",
                                 "Exported {count, plural, one {# session} other {# sessions}} to "
                                 "{file}."),
                       {{"count", static_cast<std::int64_t>(count)}, {"file", file.string()}});
}

std::optional<Uuid> uuidOf(const QString& text) {
    return Uuid::parse(text.toStdString());
}

}  // namespace

SavedSessionListModel::SavedSessionListModel(Environment environment, QObject* parent)
    : QObject(parent),
      environment_(std::move(environment)),
      rowModel_(new KeyedListModel(QStringLiteral("id"), this)) {
    subscriptions_.push_back(environment_.store.sessions.subscribe(
        [this](const std::vector<AssistantSessionRecord>&) { rebuild(); }));
    subscriptions_.push_back(environment_.settings.assistantSessionRetention.subscribe(
        [this](AssistantSessionRetention) { emit changed(); }));
    rebuild();
}

SavedSessionListModel::~SavedSessionListModel() {
    *alive_ = false;
}

void SavedSessionListModel::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    page_ = 0;
    rebuild();
}

QString SavedSessionListModel::search() const {
    return ui::qtString(saved_session_list::trimmedQuery(query_.toStdString()));
}

bool SavedSessionListModel::hasSessions() const {
    return !environment_.store.sessions.get().empty();
}

SavedSessionListModel::EmptyState SavedSessionListModel::emptyState() const {
    if (!hasSessions())
        return EmptyState::NoSessions;
    return matchCount_ == 0 ? EmptyState::NoResults : EmptyState::None;
}

QString SavedSessionListModel::noResultsDetail() const {
    // Filled in one pass: a "{}" or "%1" in the query is shown as typed.
    return ui::qtString(fmt::format(
        fmt::runtime(localized("AssistantSessionListSection", "No sessions match \u201c{}\u201d.")),
        query_.toStdString()));
}

bool SavedSessionListModel::showsPager() const {
    return saved_session_list::pageCount(matchCount_, environment_.pageSize) >= 2;
}

QString SavedSessionListModel::pagerText() const {
    const auto range = saved_session_list::pageRange(page_, matchCount_, environment_.pageSize);
    return ui::qtString(fmt::format(fmt::runtime(localized("HistoryPager", "{}\u2013{} of {}")),
                                    range.start + 1, range.end, matchCount_));
}

bool SavedSessionListModel::canGoBack() const {
    return saved_session_list::pageRange(page_, matchCount_, environment_.pageSize).page > 0;
}

bool SavedSessionListModel::canGoForward() const {
    const auto range = saved_session_list::pageRange(page_, matchCount_, environment_.pageSize);
    return range.page + 1 < saved_session_list::pageCount(matchCount_, environment_.pageSize);
}

QString SavedSessionListModel::footnote() const {
    return ui::qtString(localized(
        "AssistantSessionListSection",
        saved_session_list::footnote(environment_.settings.assistantSessionRetention.get())));
}

void SavedSessionListModel::goToPage(int page) {
    if (page < 0)
        return;
    page_ = static_cast<std::size_t>(page);
    expanded_.clear();
    rebuild();
}

void SavedSessionListModel::previousPage() {
    const auto range = saved_session_list::pageRange(page_, matchCount_, environment_.pageSize);
    if (range.page > 0)
        goToPage(static_cast<int>(range.page) - 1);
}

void SavedSessionListModel::nextPage() {
    if (canGoForward())
        goToPage(static_cast<int>(
            saved_session_list::pageRange(page_, matchCount_, environment_.pageSize).page + 1));
}

void SavedSessionListModel::toggleExpanded(const QString& id) {
    const std::optional<Uuid> uuid = uuidOf(id);
    if (!uuid)
        return;
    if (!expanded_.erase(*uuid))
        expanded_.insert(*uuid);
    rebuild();
}

void SavedSessionListModel::deleteSession(const QString& id) {
    if (const std::optional<Uuid> uuid = uuidOf(id))
        saved_session_list::deleteSession(environment_.store, *uuid, environment_.deletion);
}

void SavedSessionListModel::askClear() {
    confirmingClear_ = true;
    emit changed();
}

void SavedSessionListModel::clearAll() {
    confirmingClear_ = false;
    saved_session_list::deleteAll(environment_.store, environment_.deletion);
    emit changed();
}

void SavedSessionListModel::dismissClear() {
    if (!confirmingClear_)
        return;
    confirmingClear_ = false;
    emit changed();
}

void SavedSessionListModel::exportSessions() {
    platform::FileChooserRequest request;
    request.saving = true;
    request.canCreateFolders = true;
    request.suggestedName =
        localized("AssistantSessionListSection", "Korvane Assistant Sessions") + ".txt";
    request.saveExtension = "txt";
    request.prompt = localized("AssistantSessionListSection", "Export");
    environment_.fileChooser.choose(request, [this, alive = std::weak_ptr<bool>(alive_)](
                                                 std::vector<std::filesystem::path> paths) {
        if (alive.lock())
            writeExport(paths);
    });
}

void SavedSessionListModel::writeExport(const std::vector<std::filesystem::path>& chosen) {
    if (chosen.empty())
        return;  // cancelled: nothing is written
    const std::vector<AssistantSessionRecord>& sessions = environment_.store.sessions.get();
    const auto written = writeSavedSessionExport(chosen.front(), sessions, environment_.place,
                                                 &environment_.store.exportJournal());
    if (written) {
        exportError_.clear();
        exportNotice_ = ui::qtString(savedSessionsExportedText(sessions.size(), chosen.front()));
    } else {
        savedSessionListLogger().error("the sessions could not be exported: {}",
                                       written.error().message);
        exportError_ = ui::qtString(written.error().message);
        exportNotice_.clear();
    }
    emit changed();
}

void SavedSessionListModel::dismissExportError() {
    if (exportError_.isEmpty())
        return;
    exportError_.clear();
    emit changed();
}

void SavedSessionListModel::rebuild() {
    const std::string term = saved_session_list::trimmedQuery(query_.toStdString());
    const std::vector<AssistantSessionRecord>& all = environment_.store.sessions.get();
    // Pointers into the store's list: the matches are counted, but only one page is built.
    std::vector<const AssistantSessionRecord*> matching;
    matching.reserve(all.size());
    if (term.empty()) {
        for (const AssistantSessionRecord& record : all)
            matching.push_back(&record);
    } else {
        const std::set<Uuid> hits = environment_.store.matchingSessionIDs(term);
        for (const AssistantSessionRecord& record : all)
            if (hits.count(record.id))
                matching.push_back(&record);
    }
    matchCount_ = matching.size();
    const auto range = saved_session_list::pageRange(page_, matchCount_, environment_.pageSize);
    const std::set<Uuid> recording = environment_.deletion.recordingSessionIDs
                                         ? environment_.deletion.recordingSessionIDs()
                                         : std::set<Uuid>{};
    rows_.clear();
    shownIDs_.clear();
    std::set<Uuid> stillExpanded;
    for (std::size_t i = range.start; i < range.end; ++i) {
        const AssistantSessionRecord& record = *matching[i];
        const bool expanded = expanded_.count(record.id) > 0;
        if (expanded)
            stillExpanded.insert(record.id);
        SavedSessionRow row =
            savedSessionRowItem(record, term, expanded, environment_.settings, environment_.place);
        row.canDelete = !recording.count(record.id);
        rows_.append(row);
        shownIDs_.push_back(record.id);
        ++rowsBuilt_;
    }
    // A row that left the page starts collapsed when it comes back.
    expanded_ = std::move(stillExpanded);
    rowModel_->setRows(ui::gadgetMaps(rows_));
    emit changed();
}

}  // namespace korvane

#include "moc_saved_session_list_model.cpp"
