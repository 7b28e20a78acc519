#include "assistant/views/sidebar/assistant_session_sidebar_rows.h"

#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/search/assistant_search_snippet.h"
#include "assistant/sidebar/assistant_session_sidebar.h"
#include "assistant/sidebar/session_row_content.h"
#include "assistant/views/assistant_search_highlight.h"
#include "assistant/views/labels/assistant_label_palette.h"
#include "core/format/clock_time_text.h"
#include "core/localized.h"
#include "core/format/number_text.h"
#include "settings/app_settings_assistant.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

using ui::qtString;

QString sidebarSnippetSymbol(AssistantSearchSnippet::Source source) {
    switch (source) {
        case AssistantSearchSnippet::Source::transcript:
            return QStringLiteral("text.bubble");
        case AssistantSearchSnippet::Source::answer:
            return QStringLiteral("wand.and.stars");
        case AssistantSearchSnippet::Source::templateName:
            return QStringLiteral("doc.text");
    }
    return {};
}

std::string sidebarSnippetLead(AssistantSearchSnippet::Source source) {
    switch (source) {
        case AssistantSearchSnippet::Source::transcript:
            return localized("AssistantSessionSidebar", "Found in the transcript: ");
        case AssistantSearchSnippet::Source::answer:
            return localized("AssistantSessionSidebar", "Found in an answer: ");
        case AssistantSearchSnippet::Source::templateName:
            return localized("AssistantSessionSidebar", "Found in the template: ");
    }
    return {};
}

AssistantSessionSidebarRows::DetailKind sidebarDetailKind(SessionRowContent::Detail detail) {
    using DetailKind = AssistantSessionSidebarRows::DetailKind;
    switch (detail) {
        case SessionRowContent::Detail::snippet:
            return DetailKind::Snippet;
        case SessionRowContent::Detail::summary:
            return DetailKind::Summary;
        case SessionRowContent::Detail::status:
            return DetailKind::Status;
        case SessionRowContent::Detail::none:
            break;
    }
    return DetailKind::None;
}

// The row's content as the list's roles; the search term is marked in the title, the calendar
// badge, the labels and the summary, never in the status text.
void fillSidebarRowContent(AssistantSessionSidebarRows::Row& row,
                           const AssistantSessionRecord& record, const std::string& term,
                           const SessionRowState& state, const AppSettings& settings) {
    const SessionRowContent content = sessionRowContent(record, term, state);
    row.title = qtString(content.title);
    row.untitled = content.titleIsUntitled;
    row.time = qtString(shortTimeText(record.startedAt, {}));
    if (!term.empty())
        row.titleMarkup = highlightSearchMatches(content.title, term);
    if (content.snippet) {
        row.snippetMarkup = highlightSearchMatches(content.snippet->text, term);
        row.snippetSymbol = sidebarSnippetSymbol(content.snippet->source);
        row.snippetSpoken =
            qtString(sidebarSnippetLead(content.snippet->source) + content.snippet->text);
    }
    if (content.calendarBadge)
        row.calendarBadge = highlightSearchMatches(*content.calendarBadge, term);
    if (content.guestCount) {
        const std::string count = formatInteger(static_cast<std::int64_t>(*content.guestCount), {});
        row.guestCount = qtString(count);
        row.guestsSpoken = qtString(localized("SessionRow", "Guests: ") + count);
    }
    for (const std::string& label : content.shownLabels) {
        const std::int64_t index = labelColorIndex(settings, label, record.effectiveMode());
        row.labelChips.append(
            QVariantMap{{QStringLiteral("name"), highlightSearchMatches(label, term)},
                        {QStringLiteral("spoken"), qtString(label)},
                        {QStringLiteral("color"), AssistantLabelPalette::colorAt(index, true)}});
    }
    row.moreLabels = qtString(content.moreLabels);
    row.detailKind = sidebarDetailKind(content.detail);
    if (content.detail == SessionRowContent::Detail::summary)
        row.detailMarkup = highlightSearchMatches(content.detailText, term);
    else if (content.detail == SessionRowContent::Detail::status)
        row.detailMarkup = highlightSearchMatches(content.detailText, {});
    if (content.suggestion) {
        row.suggestionKind = content.suggestion->kind == SessionRowSuggestion::Kind::meeting
                                 ? QStringLiteral("meeting")
                                 : QStringLiteral("series");
        row.suggestionSymbol = qtString(content.suggestion->symbol);
        row.suggestionText = qtString(content.suggestion->text);
        row.suggestionHelp = qtString(content.suggestion->acceptHelp);
    }
    row.helpText = qtString(content.helpText);
    row.hasMenu = content.hasMenu;
    row.hasMeeting = content.canUnlinkMeeting;
    row.canDelete = content.deleteEnabled;
}

}  // namespace

AssistantSessionSidebarRows::AssistantSessionSidebarRows(QObject* parent)
    : QAbstractListModel(parent) {}

void AssistantSessionSidebarRows::refresh(AssistantSessionSidebar& sidebar,
                                          const AppSettings& settings) {
    const AssistantSidebarListing& listing = sidebar.listing();
    const AssistantSessionSelection& selection = sidebar.selection();
    const std::set<Uuid> recording = sidebar.recordingIDs();
    const std::optional<Uuid>& renaming = sidebar.renamingID();
    const std::optional<Uuid>& hovered = sidebar.hoveredID();
    const std::optional<Uuid> active = sidebar.activeSessionID();
    const std::set<Uuid>& summarizing = sidebar.summarizingIDs();
    const bool selecting = sidebar.selecting();
    const bool showsContextMenu = sidebar.host().showsContextMenu;
    const std::string& term = listing.term;
    std::vector<Row> rows;
    rows.reserve(listing.visibleIDs.size() + listing.dayGroups.size());
    for (const AssistantSidebarDayGroup& group : listing.dayGroups) {
        Row heading;
        heading.isDay = true;
        heading.day = qtString(group.label);
        rows.push_back(std::move(heading));
        for (const AssistantSessionRecord* record : group.sessions) {
            Row row;
            row.id = qtString(record->id.toString());
            QStringList labels;
            for (const std::string& label : record->labels.value_or(std::vector<std::string>{}))
                labels.append(ui::outsideQtString(label));
            row.labels = labels.join(QStringLiteral(" · "));
            row.active = active == record->id;
            row.summarizing = summarizing.count(record->id) > 0;
            row.recording = recording.count(record->id) > 0;
            row.renaming = renaming == record->id;
            row.selected = selection.ids.count(record->id) > 0;
            row.hovered = hovered == record->id;
            fillSidebarRowContent(row, *record, term,
                                  {.isActive = row.active,
                                   .isRecording = row.recording,
                                   .isSummarizing = row.summarizing,
                                   .isRenaming = row.renaming,
                                   .isSelecting = selecting,
                                   .isSelected = row.selected,
                                   .showsContextMenu = showsContextMenu},
                                  settings);
            rows.push_back(std::move(row));
        }
    }
    // The same rows in the same order: their data changed, the list stays where it is.
    const bool sameRows =
        rows.size() == rows_.size() &&
        std::equal(rows.begin(), rows.end(), rows_.begin(), [](const Row& a, const Row& b) {
            return a.isDay == b.isDay && a.id == b.id && a.day == b.day;
        });
    if (sameRows) {
        if (rows == rows_)
            return;
        rows_ = std::move(rows);
        emit dataChanged(index(0), index(static_cast<int>(rows_.size()) - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int AssistantSessionSidebarRows::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant AssistantSessionSidebarRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Row& row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
        case KindRole:
            return static_cast<int>(row.isDay ? RowKind::Day : RowKind::Session);
        case DayRole:
            return row.day;
        case SessionIDRole:
            return row.id;
        case TitleRole:
            return row.title;
        case TitleMarkupRole:
            return row.titleMarkup;
        case SnippetMarkupRole:
            return row.snippetMarkup;
        case SnippetSymbolRole:
            return row.snippetSymbol;
        case SnippetSpokenRole:
            return row.snippetSpoken;
        case LabelsRole:
            return row.labels;
        case SuggestionKindRole:
            return row.suggestionKind;
        case SuggestionSymbolRole:
            return row.suggestionSymbol;
        case SuggestionTextRole:
            return row.suggestionText;
        case SuggestionHelpRole:
            return row.suggestionHelp;
        case HasMeetingRole:
            return row.hasMeeting;
        case ActiveRole:
            return row.active;
        case RecordingRole:
            return row.recording;
        case SummarizingRole:
            return row.summarizing;
        case RenamingRole:
            return row.renaming;
        case SelectedRole:
            return row.selected;
        case HoveredRole:
            return row.hovered;
        case TimeRole:
            return row.time;
        case UntitledRole:
            return row.untitled;
        case CalendarBadgeRole:
            return row.calendarBadge;
        case GuestCountRole:
            return row.guestCount;
        case GuestsSpokenRole:
            return row.guestsSpoken;
        case LabelChipsRole:
            return row.labelChips;
        case MoreLabelsRole:
            return row.moreLabels;
        case DetailKindRole:
            return static_cast<int>(row.detailKind);
        case DetailMarkupRole:
            return row.detailMarkup;
        case HelpTextRole:
            return row.helpText;
        case HasMenuRole:
            return row.hasMenu;
        case CanDeleteRole:
            return row.canDelete;
        default:
            return {};
    }
}

QHash<int, QByteArray> AssistantSessionSidebarRows::roleNames() const {
    return {{KindRole, "kind"},
            {DayRole, "day"},
            {SessionIDRole, "sessionID"},
            {TitleRole, "title"},
            {TitleMarkupRole, "titleMarkup"},
            {SnippetMarkupRole, "snippetMarkup"},
            {SnippetSymbolRole, "snippetSymbol"},
            {SnippetSpokenRole, "snippetSpoken"},
            {LabelsRole, "labels"},
            {SuggestionKindRole, "suggestionKind"},
            {SuggestionSymbolRole, "suggestionSymbol"},
            {SuggestionTextRole, "suggestionText"},
            {SuggestionHelpRole, "suggestionHelp"},
            {HasMeetingRole, "hasMeeting"},
            {ActiveRole, "active"},
            {RecordingRole, "recording"},
            {SummarizingRole, "summarizing"},
            {RenamingRole, "renaming"},
            {SelectedRole, "selected"},
            {HoveredRole, "hovered"},
            {TimeRole, "time"},
            {UntitledRole, "untitled"},
            {CalendarBadgeRole, "calendarBadge"},
            {GuestCountRole, "guestCount"},
            {GuestsSpokenRole, "guestsSpoken"},
            {LabelChipsRole, "labelChips"},
            {MoreLabelsRole, "moreLabels"},
            {DetailKindRole, "detailKind"},
            {DetailMarkupRole, "detailMarkup"},
            {HelpTextRole, "helpText"},
            {HasMenuRole, "hasMenu"},
            {CanDeleteRole, "canDelete"}};
}

}  // namespace korvane

#include "moc_assistant_session_sidebar_rows.cpp"
