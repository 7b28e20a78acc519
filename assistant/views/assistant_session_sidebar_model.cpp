#include "assistant/views/assistant_session_sidebar_model.h"

// Qt's `forever` keyword macro would rewrite the retention settings' `forever` case.
#undef forever

#include <QVariantMap>

#include "assistant/assistant_session_store.h"
#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/views/assistant_label_filter_row_model.h"
#include "assistant/views/assistant_panel_view_state.h"
#include "ui/qt_string.h"

namespace korvane {
namespace {

// The filter row is laid out before its width is measured at the sidebar's width less its
// padding.
constexpr double kFilterRowInset = 22;

using ui::qtString;

}  // namespace

AssistantSessionSidebarModel::AssistantSessionSidebarModel(AssistantCoordinator& coordinator,
                                                           AppSettings& settings,
                                                           AssistantSessionStore& store,
                                                           AssistantPanelViewState& state,
                                                           Callbacks callbacks, QObject* parent)
    : QObject(parent),
      coordinator_(coordinator),
      store_(store),
      state_(state),
      callbacks_(std::move(callbacks)),
      filterRow_(new AssistantLabelFilterRowModel(settings, nullptr, {}, this)) {
    filterRow_->setFilter(state_.labelFilter.get());
    // The row changes only the filter; the panel's state holds it.
    connect(filterRow_, &AssistantLabelFilterRowModel::filterChanged, this,
            [this] { state_.labelFilter.set(filterRow_->filter()); });
    watches_.push_back(state_.labelFilter.subscribe([this](const AssistantLabelFilter& filter) {
        filterRow_->setFilter(filter);
        reload();
    }));
    watches_.push_back(state_.sessionSelection.subscribe([this](const auto&) { redrawRows(); }));
    watches_.push_back(store_.sessions.subscribe([this](const auto&) { reload(); }));
    watches_.push_back(coordinator_.mode.subscribe([this](AssistantMode) { reload(); }));
    watches_.push_back(coordinator_.activeSessionID.subscribe([this](const auto&) { redrawRows(); }));
    reload();
}

AssistantSessionSidebarModel::~AssistantSessionSidebarModel() = default;

void AssistantSessionSidebarModel::setWidth(double width) {
    if (width == width_) return;
    width_ = width;
    filterRow_->setSeedWidth(width - kFilterRowInset);
    emit widthChanged();
}

void AssistantSessionSidebarModel::reload() {
    const AssistantMode mode = coordinator_.mode.get();
    filterRow_->setMode(mode);
    filterRow_->setVocabulary(store_.labels(mode));
    filterRow_->setUnlabeledCount(
        static_cast<std::int64_t>(store_.sessionsIn(mode, AssistantLabelFilter::unlabeled()).size()));
    shown_ = store_.sessionsIn(mode, state_.labelFilter.get());
    redrawRows();
}

void AssistantSessionSidebarModel::redrawRows() {
    const AssistantSessionSelection& selection = state_.sessionSelection.get();
    const std::optional<Uuid> active = coordinator_.activeSessionID.get();
    rows_.clear();
    for (const AssistantSessionRecord& record : shown_) {
        QStringList labels;
        for (const std::string& label : record.labels.value_or(std::vector<std::string>{}))
            labels.append(qtString(label));
        rows_.append(QVariantMap{
            {QStringLiteral("id"), qtString(record.id.toString())},
            {QStringLiteral("title"), qtString(record.displayTitle().first)},
            {QStringLiteral("labels"), labels.join(QStringLiteral(" · "))},
            {QStringLiteral("selected"), selection.ids.count(record.id) > 0},
            {QStringLiteral("active"), active == record.id},
        });
    }
    emit rowsChanged();
}

bool AssistantSessionSidebarModel::selecting() const {
    return state_.sessionSelection.get().isActive;
}

QString AssistantSessionSidebarModel::selectionText() const {
    const std::size_t count = state_.sessionSelection.get().ids.size();
    return count == 1 ? QStringLiteral("1 session selected")
                      : QStringLiteral("%1 sessions selected").arg(count);
}

QString AssistantSessionSidebarModel::emptyText() const {
    if (!shown_.empty()) return {};
    return state_.labelFilter.get().kind == AssistantLabelFilter::Kind::all
               ? QStringLiteral("No saved sessions")
               : QStringLiteral("No sessions in this series");
}

void AssistantSessionSidebarModel::click(const QString& id, bool toggle, bool extend) {
    const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
    if (!uuid) return;
    if (toggle || extend) {
        AssistantSessionSelection selection = state_.sessionSelection.get();
        if (extend) {
            std::vector<Uuid> visible;
            for (const AssistantSessionRecord& record : shown_) visible.push_back(record.id);
            selection.extend(*uuid, visible);
        } else {
            selection.toggle(*uuid);
        }
        state_.sessionSelection.set(selection);
        return;
    }
    for (const AssistantSessionRecord& record : shown_) {
        if (record.id == *uuid) {
            coordinator_.openSession(record);
            return;
        }
    }
}

void AssistantSessionSidebarModel::editLabels(const QString& id) {
    if (const std::optional<Uuid> uuid = Uuid::parse(id.toStdString());
        uuid && callbacks_.onEditLabels)
        callbacks_.onEditLabels(*uuid);
}

void AssistantSessionSidebarModel::editLabelsForSelection() {
    const AssistantSessionSelection& selection = state_.sessionSelection.get();
    if (selection.ids.empty() || !callbacks_.onEditLabelsForSelection) return;
    // The selected sessions in list order.
    std::vector<Uuid> ids;
    for (const AssistantSessionRecord& record : shown_)
        if (selection.ids.count(record.id)) ids.push_back(record.id);
    for (const Uuid& id : selection.ids)
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    callbacks_.onEditLabelsForSelection(std::move(ids));
}

void AssistantSessionSidebarModel::cancelSelection() {
    if (!selecting()) return;
    if (callbacks_.acceptsShortcuts && !callbacks_.acceptsShortcuts()) return;
    state_.resetSessionSelection();
}

}  // namespace korvane
