#include "app/settings_window/history/dictation_history_page_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "app/settings_window/history/dictation_history_texts.h"
#include "core/files/atomic_file.h"
#include "core/format/format_locale.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "dictation/history/history_store.h"
#include "platform/files/file_chooser.h"
#include "platform/input/pasteboard.h"
#include "settings/app_settings.h"
#include "ui/gadget_map.h"
#include "ui/keyed_list_model.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

constexpr auto kCopiedTick = std::chrono::milliseconds(1500);

constexpr const char* kRetentionLabels[] = {
    localizable("DictationHistory", "24 Hours"),
    localizable("DictationHistory", "7 Days"),
    localizable("DictationHistory", "30 Days"),
    localizable("DictationHistory", "Forever"),
};

Logger& historyPageLogger() {
    static Logger logger("app.korvane", "DictationHistory");
    return logger;
}

}  // namespace

DictationHistoryPageModel::DictationHistoryPageModel(Environment environment, QObject* parent)
    : QObject(parent),
      environment_(std::move(environment)),
      pinnedRowModel_(new KeyedListModel(QStringLiteral("id"), this)),
      pageRowModel_(new KeyedListModel(QStringLiteral("id"), this)) {
    const auto redraw = [this](const auto&) { rebuild(); };
    subscriptions_.push_back(environment_.history.records.subscribe(redraw));
    subscriptions_.push_back(environment_.settings.historyEnabled.subscribe(redraw));
    subscriptions_.push_back(environment_.settings.historyRetention.subscribe(redraw));
    rebuild();
}

DictationHistoryPageModel::~DictationHistoryPageModel() = default;

bool DictationHistoryPageModel::historyEnabled() const {
    return environment_.settings.historyEnabled.get();
}

void DictationHistoryPageModel::setHistoryEnabled(bool enabled) {
    if (enabled != historyEnabled())
        environment_.settings.historyEnabled.set(enabled);
}

QStringList DictationHistoryPageModel::retentionLabels() const {
    QStringList labels;
    for (const char* label : kRetentionLabels)
        labels.append(ui::qtString(localized("DictationHistory", label)));
    return labels;
}

int DictationHistoryPageModel::retentionIndex() const {
    const HistoryRetention current = environment_.settings.historyRetention.get();
    const auto& all = allHistoryRetentions;
    return static_cast<int>(std::find(all.begin(), all.end(), current) - all.begin());
}

void DictationHistoryPageModel::setRetentionIndex(int index) {
    const auto& all = allHistoryRetentions;
    if (index < 0 || index >= static_cast<int>(all.size()) || index == retentionIndex())
        return;
    // The store follows the setting and drops what the new limit no longer keeps.
    environment_.settings.historyRetention.set(all[static_cast<std::size_t>(index)]);
}

void DictationHistoryPageModel::setQuery(const QString& query) {
    if (query == query_)
        return;
    query_ = query;
    page_ = 0;
    rebuild();
}

bool DictationHistoryPageModel::hasRecords() const {
    return !environment_.history.records.get().empty();
}

DictationHistoryPageModel::EmptyState DictationHistoryPageModel::emptyState() const {
    if (!hasRecords())
        return EmptyState::NoRecords;
    return matchCount_ == 0 ? EmptyState::NoResults : EmptyState::None;
}

QString DictationHistoryPageModel::noResultsDetail() const {
    return ui::qtString(fmt::format(
        fmt::runtime(localized("DictationHistory", "No transcriptions match \u201c{}\u201d.")),
        query_.toStdString()));
}

std::size_t DictationHistoryPageModel::pageCount() const {
    const std::size_t size = std::max<std::size_t>(environment_.pageSize, 1);
    return (unpinnedCount_ + size - 1) / size;
}

std::size_t DictationHistoryPageModel::currentPage() const {
    return std::min(page_, std::max<std::size_t>(pageCount(), 1) - 1);
}

QString DictationHistoryPageModel::pagerText() const {
    return ui::qtString(historyPagerText(currentPage(), environment_.pageSize, unpinnedCount_));
}

QString DictationHistoryPageModel::clearMessage() const {
    return ui::qtString(historyClearMessage(environment_.history.records.get().size()));
}

void DictationHistoryPageModel::previousPage() {
    if (!canGoBack())
        return;
    page_ = currentPage() - 1;
    rebuild();
}

void DictationHistoryPageModel::nextPage() {
    if (!canGoForward())
        return;
    page_ = currentPage() + 1;
    rebuild();
}

const TranscriptionRecord* DictationHistoryPageModel::recordWithID(const QString& id) const {
    const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
    if (!uuid)
        return nullptr;
    for (const TranscriptionRecord& record : environment_.history.records.get())
        if (record.id == *uuid)
            return &record;
    return nullptr;
}

void DictationHistoryPageModel::togglePin(const QString& id) {
    if (const auto uuid = Uuid::parse(id.toStdString()))
        environment_.history.togglePin(*uuid);
}

void DictationHistoryPageModel::deleteRecord(const QString& id) {
    if (const auto uuid = Uuid::parse(id.toStdString()))
        environment_.history.remove(*uuid);
}

void DictationHistoryPageModel::copyText(const QString& id) {
    const TranscriptionRecord* record = recordWithID(id);
    if (!record)
        return;
    environment_.pasteboard.write({{std::string(platform::Pasteboard::kTextType), record->text}});
    const Uuid uuid = record->id;
    copied_.insert(uuid);
    // Each press ends its own tick: a second press does not lengthen the first one's.
    copyTimers_.remove_if([](const CopyTimer& timer) { return timer.done; });
    CopyTimer& timer = copyTimers_.emplace_back();
    timer.timer = environment_.mainQueue.after(kCopiedTick, [this, uuid, &timer] {
        timer.done = true;
        if (copied_.erase(uuid) > 0)
            rebuild();
    });
    rebuild();
}

void DictationHistoryPageModel::toggleOriginal(const QString& id) {
    const TranscriptionRecord* record = recordWithID(id);
    if (!record || !record->rawText)
        return;
    if (showingOriginal_.erase(record->id) == 0)
        showingOriginal_.insert(record->id);
    rebuild();
}

void DictationHistoryPageModel::insertIntoPreviousApp(const QString& id) {
    const TranscriptionRecord* record = recordWithID(id);
    if (record && environment_.insertIntoPreviousApp)
        environment_.insertIntoPreviousApp(record->text);
}

void DictationHistoryPageModel::askClear() {
    if (!hasRecords())
        return;
    confirmingClear_ = true;
    emit changed();
}

void DictationHistoryPageModel::clearAll() {
    confirmingClear_ = false;
    environment_.history.records.set({});
    environment_.history.save();
    rebuild();
}

void DictationHistoryPageModel::dismissClear() {
    if (!confirmingClear_)
        return;
    confirmingClear_ = false;
    emit changed();
}

void DictationHistoryPageModel::exportHistory() {
    platform::FileChooserRequest request;
    request.saving = true;
    request.canCreateFolders = true;
    request.suggestedName = localized("DictationHistory", "Korvane History") + ".txt";
    request.saveExtension = "txt";
    request.prompt = localized("DictationHistory", "Export");
    environment_.fileChooser.choose(request, [this, alive = std::weak_ptr<bool>(alive_)](
                                                 std::vector<std::filesystem::path> paths) {
        if (alive.lock())
            writeExport(paths);
    });
}

void DictationHistoryPageModel::writeExport(const std::vector<std::filesystem::path>& chosen) {
    if (chosen.empty())
        return;  // cancelled: nothing is written
    const std::string text =
        historyExportText(environment_.history.records.get(), userFormatLocale());
    // One whole write: the file holds the old content or the new, never a part of it.
    const Result<void> written = writeFileAtomically(chosen.front(), text);
    if (written) {
        exportError_.clear();
    } else {
        historyPageLogger().error("The history could not be exported to {}: {}",
                                  privateValue(chosen.front().string()),
                                  privateValue(written.error().message));
        exportError_ = ui::qtString(fmt::format(
            fmt::runtime(localized("DictationHistory", "The file {} could not be written.")),
            chosen.front().filename().string()));
    }
    emit changed();
}

void DictationHistoryPageModel::dismissExportError() {
    if (exportError_.isEmpty())
        return;
    exportError_.clear();
    emit changed();
}

void DictationHistoryPageModel::rebuild() {
    const std::vector<TranscriptionRecord> matches =
        environment_.history.recordsMatching(query_.toStdString());
    const WallTime now = environment_.mainQueue.clock().now();
    std::vector<const TranscriptionRecord*> unpinned;
    pinnedRows_.clear();
    std::set<Uuid> shown;
    const auto row = [&](const TranscriptionRecord& record) {
        shown.insert(record.id);
        DictationHistoryRow item;
        item.id = ui::qtString(record.id.toString());
        item.text = ui::qtString(record.text);
        item.metaLine = ui::qtString(historyMetaLine(record, now));
        item.pinned = record.isPinned();
        item.copied = copied_.count(record.id) > 0;
        item.hasOriginal = record.rawText.has_value();
        item.showingOriginal = item.hasOriginal && showingOriginal_.count(record.id) > 0;
        item.original = ui::qtString(record.rawText.value_or(""));
        return item;
    };
    for (const TranscriptionRecord& record : matches) {
        if (record.isPinned())
            pinnedRows_.append(row(record));
        else
            unpinned.push_back(&record);
    }
    matchCount_ = matches.size();
    unpinnedCount_ = unpinned.size();
    pageRows_.clear();
    const std::size_t start = currentPage() * environment_.pageSize;
    const std::size_t end = std::min(unpinned.size(), start + environment_.pageSize);
    for (std::size_t i = start; i < end; ++i)
        pageRows_.append(row(*unpinned[i]));
    // A row that left the list starts afresh when it comes back.
    std::erase_if(copied_, [&](const Uuid& id) { return !shown.count(id); });
    std::erase_if(showingOriginal_, [&](const Uuid& id) { return !shown.count(id); });
    pinnedRowModel_->setRows(ui::gadgetMaps(pinnedRows_));
    pageRowModel_->setRows(ui::gadgetMaps(pageRows_));
    emit changed();
}

}  // namespace korvane

#include "moc_dictation_history_page_model.cpp"
