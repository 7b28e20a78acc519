#include "assistant/views/sidebar/assistant_session_sidebar_model.h"

#include <QDateTime>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_store.h"
#include "assistant/sidebar/assistant_session_sidebar_texts.h"
#include "assistant/views/labels/assistant_label_filter_row_model.h"
#include "assistant/views/sidebar/assistant_session_sidebar_rows.h"
#include "settings/app_settings.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

// The filter row is laid out before its width is measured at the sidebar's width less its
// padding.
constexpr double kFilterRowInset = 22;

using ui::qtString;

std::optional<Uuid> sidebarRowID(const QString& id) {
    return Uuid::parse(id.toStdString());
}

// Without a clock of the host's, the day labels are relative to the computer's own clock, as its
// relative words are.
WallTime computerNow() {
    return WallTime(std::chrono::milliseconds(QDateTime::currentMSecsSinceEpoch()));
}

}  // namespace

AssistantSessionSidebarModel::AssistantSessionSidebarModel(
    AssistantCoordinator& coordinator, AppSettings& settings, AssistantSessionStore& store,
    AssistantSessionSidebarHost host, std::function<WallTime()> now, QObject* parent)
    : QObject(parent),
      settings_(settings),
      store_(store),
      coordinator_(coordinator),
      filterRow_(new AssistantLabelFilterRowModel(settings, nullptr, {}, this)),
      rows_(new AssistantSessionSidebarRows(this)) {
    Observable<AssistantLabelFilter>& filter = host.labelFilter;
    sidebar_ = std::make_unique<AssistantSessionSidebar>(coordinator, store, std::move(host),
                                                         now ? std::move(now) : computerNow);
    // The row changes only the filter; the host holds it.
    connect(filterRow_, &AssistantLabelFilterRowModel::filterChanged, this,
            [&filter, this] { filter.set(filterRow_->filter()); });
    sidebar_->onChange = [this] { refresh(); };
    watches_.push_back(
        settings_.assistantSessionHistoryEnabled.subscribe([this](bool) { emit changed(); }));
    refresh();
}

AssistantSessionSidebarModel::~AssistantSessionSidebarModel() {
    // The sidebar's callbacks reach this model; it goes first.
    sidebar_.reset();
}

void AssistantSessionSidebarModel::refresh() {
    const AssistantMode mode = sidebar_->mode();
    const AssistantSidebarListing& listing = sidebar_->listing();
    filterRow_->setMode(mode);
    filterRow_->setVocabulary(store_.labels(mode));
    filterRow_->setUnlabeledCount(listing.unlabeledCount);
    filterRow_->setFilter(sidebar_->host().labelFilter.get());
    rows_->refresh(*sidebar_, settings_);
    emit changed();
}

void AssistantSessionSidebarModel::setWidth(double width) {
    if (width == width_)
        return;
    width_ = width;
    filterRow_->setSeedWidth(width - kFilterRowInset);
    emit widthChanged();
}

QString AssistantSessionSidebarModel::query() const {
    return qtString(sidebar_->query());
}

void AssistantSessionSidebarModel::setQuery(const QString& query) {
    sidebar_->setQuery(query.toStdString());
}

QString AssistantSessionSidebarModel::renameText() const {
    return qtString(sidebar_->renameText());
}

void AssistantSessionSidebarModel::setRenameText(const QString& text) {
    sidebar_->setRenameText(text.toStdString());
}

bool AssistantSessionSidebarModel::showsSelectRow() const {
    return sidebar_->selecting() || sidebar_->listing().modeSessionCount > 0;
}

bool AssistantSessionSidebarModel::selecting() const {
    return sidebar_->selecting();
}

bool AssistantSessionSidebarModel::canStartNewSession() const {
    return sidebar_->canStartNewSession();
}

bool AssistantSessionSidebarModel::showsSearch() const {
    return sidebar_->listing().modeSessionCount > 0 ||
           sidebar_->host().labelFilter.get().kind != AssistantLabelFilter::Kind::all;
}

bool AssistantSessionSidebarModel::showsFilterRow() const {
    return !store_.labels(sidebar_->mode()).empty();
}

int AssistantSessionSidebarModel::listState() const {
    const AssistantSidebarListing& listing = sidebar_->listing();
    if (listing.modeSessionCount == 0 &&
        sidebar_->host().labelFilter.get().kind == AssistantLabelFilter::Kind::all)
        return 0;
    return listing.dayGroups.empty() ? 2 : 1;
}

QString AssistantSessionSidebarModel::listText() const {
    switch (listState()) {
        case 0:
            return qtString(assistantSidebarEmptyText());
        case 2:
            return qtString(
                assistantSidebarNoMatchText(sidebar_->host().labelFilter.get(), sidebar_->query()));
        default:
            return {};
    }
}

int AssistantSessionSidebarModel::bottomBar() const {
    if (sidebar_->selecting())
        return sidebar_->confirmingBulkDelete() ? 2 : 1;
    return sidebar_->undoableCount() > 0 ? 3 : 0;
}

QString AssistantSessionSidebarModel::selectedText() const {
    return qtString(assistantSidebarSelectedText(sidebar_->selection().ids.size()));
}

bool AssistantSessionSidebarModel::hasTicks() const {
    return !sidebar_->selection().ids.empty();
}

bool AssistantSessionSidebarModel::canDeleteSelected() const {
    return !sidebar_->partition().toDelete.empty();
}

bool AssistantSessionSidebarModel::keepsRecording() const {
    return !sidebar_->partition().kept.empty();
}

QString AssistantSessionSidebarModel::deletedText() const {
    return qtString(assistantSidebarDeletedText(sidebar_->undoableCount()));
}

bool AssistantSessionSidebarModel::savingOff() const {
    return !settings_.assistantSessionHistoryEnabled.get();
}

QString AssistantSessionSidebarModel::savingOffText() const {
    return qtString(assistantSidebarSavingOffText());
}

bool AssistantSessionSidebarModel::shortcutsLive() const {
    return sidebar_->shortcutsLive();
}

bool AssistantSessionSidebarModel::showsContextMenu() const {
    return sidebar_->host().showsContextMenu;
}

// ---- Rows.

void AssistantSessionSidebarModel::click(const QString& id, bool shift, bool command) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->click(*uuid, {.shift = shift, .command = command});
}

void AssistantSessionSidebarModel::longPress(const QString& id) {
    // The row ignores a long press in select mode.
    if (const auto uuid = sidebarRowID(id); uuid && !sidebar_->selecting())
        sidebar_->beginSelecting(*uuid);
}

void AssistantSessionSidebarModel::setHovered(const QString& id, bool hovered) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->setHovered(hovered, *uuid);
}

void AssistantSessionSidebarModel::clearHover() {
    sidebar_->clearHover();
}

void AssistantSessionSidebarModel::startRename(const QString& id) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->startRename(*uuid);
}

void AssistantSessionSidebarModel::commitRename(const QString& id) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->commitRename(*uuid);
}

void AssistantSessionSidebarModel::cancelRename() {
    sidebar_->cancelRename();
}

void AssistantSessionSidebarModel::editLabels(const QString& id) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->editLabels(*uuid);
}

void AssistantSessionSidebarModel::acceptFilingSuggestion(const QString& id) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->acceptFilingSuggestion(*uuid);
}

void AssistantSessionSidebarModel::dismissFilingSuggestion(const QString& id) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->dismissFilingSuggestion(*uuid);
}

void AssistantSessionSidebarModel::clearMeeting(const QString& id) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->clearMeeting(*uuid);
}

void AssistantSessionSidebarModel::deleteSession(const QString& id) {
    if (const auto uuid = sidebarRowID(id))
        sidebar_->deleteSession(*uuid);
}

// ---- Header and bottom bars.

void AssistantSessionSidebarModel::startNewSession() {
    sidebar_->startNewSession();
}

void AssistantSessionSidebarModel::clearQuery() {
    sidebar_->setQuery({});
}

void AssistantSessionSidebarModel::beginSelecting() {
    sidebar_->beginSelecting(std::nullopt);
}

void AssistantSessionSidebarModel::endSelecting() {
    sidebar_->endSelecting();
}

void AssistantSessionSidebarModel::tickAllVisible() {
    sidebar_->tickAllVisible();
}

void AssistantSessionSidebarModel::clearTicks() {
    sidebar_->clearTicks();
}

void AssistantSessionSidebarModel::editLabelsForSelection() {
    sidebar_->editLabelsForSelection();
}

void AssistantSessionSidebarModel::askToDeleteSelected() {
    sidebar_->askToDeleteSelected();
}

void AssistantSessionSidebarModel::cancelDeleteSelected() {
    sidebar_->cancelDeleteSelected();
}

void AssistantSessionSidebarModel::deleteSelected() {
    sidebar_->deleteSelected();
}

void AssistantSessionSidebarModel::undoDeletion() {
    sidebar_->undoDeletion();
}

void AssistantSessionSidebarModel::escapePressed() {
    sidebar_->escapePressed();
}

void AssistantSessionSidebarModel::commandDeletePressed() {
    sidebar_->commandDeletePressed();
}

}  // namespace korvane

#include "moc_assistant_session_sidebar_model.cpp"
