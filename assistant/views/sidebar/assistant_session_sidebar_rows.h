#pragma once

// AssistantSessionSidebarRows: the sessions sidebar's list as a QML list model: a heading row per
// day followed by that day's session rows, each with what SessionRowContent decides for it: its
// title and start time, the meta line (calendar badge, guests, coloured label chips and the "+N"
// count), its filing suggestion, the detail line (excerpt, summary or status), the help text
// and which actions it offers,
// with the search term marked in titles, badges, labels and summaries (escaped before marking),
// and its flags. A redraw that keeps the same rows in the same order only tells the view that their
// data changed, so the list keeps its scroll position while sessions are ticked or hovered. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QAbstractListModel>
#include <QString>
#include <QVariantList>
#include <vector>

namespace korvane {

class AppSettings;
class AssistantSessionSidebar;

class AssistantSessionSidebarRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the sessions sidebar")

public:
    // What a row is, as QML compares its kind (AssistantSessionSidebarRows.Day, ...): a day's
    // heading or a session.
    enum class RowKind { Day, Session };
    Q_ENUM(RowKind)

    // What a session row's detail line shows: nothing, the excerpt where the search term was
    // found, the summary, or the status.
    enum class DetailKind { None, Snippet, Summary, Status };
    Q_ENUM(DetailKind)

    enum Role {
        KindRole = Qt::UserRole + 1,  // a RowKind
        DayRole,                      // a heading's day label
        SessionIDRole,
        TitleRole,          // plain text
        TitleMarkupRole,    // rich text with the search term marked; empty without a search
        SnippetMarkupRole,  // the excerpt where the term was found outside the title, marked
        SnippetSymbolRole,
        SnippetSpokenRole,  // what a screen reader hears for the excerpt
        LabelsRole,
        SuggestionKindRole,  // "meeting", "series", or "" without a chip
        SuggestionSymbolRole,
        SuggestionTextRole,
        SuggestionHelpRole,  // the accept button's help text
        HasMeetingRole,
        ActiveRole,
        RecordingRole,
        SummarizingRole,
        RenamingRole,
        SelectedRole,
        HoveredRole,
        TimeRole,           // the start time alone, in the locale's short style
        UntitledRole,       // the title is the untitled fallback
        CalendarBadgeRole,  // rich text, marked; empty without a badge
        GuestCountRole,     // the localized count; empty without the badge
        GuestsSpokenRole,   // "Guests: 3"
        LabelChipsRole,     // [{name (marked rich text), spoken, color}] of the first two
        MoreLabelsRole,     // "+N", or empty
        DetailKindRole,     // a DetailKind
        DetailMarkupRole,   // the summary (marked rich text) or the status text (escaped)
        HelpTextRole,
        HasMenuRole,
        CanDeleteRole,  // the menu's and the hover bar's Delete
    };

    struct Row {
        bool isDay = false;
        QString day;
        QString id;
        QString title;
        QString titleMarkup;
        QString snippetMarkup;
        QString snippetSymbol;
        QString snippetSpoken;
        QString labels;
        QString suggestionKind;
        QString suggestionSymbol;
        QString suggestionText;
        QString suggestionHelp;
        bool hasMeeting = false;
        bool active = false;
        bool recording = false;
        bool summarizing = false;
        bool renaming = false;
        bool selected = false;
        bool hovered = false;
        QString time;
        bool untitled = false;
        QString calendarBadge;
        QString guestCount;
        QString guestsSpoken;
        QVariantList labelChips;
        QString moreLabels;
        DetailKind detailKind = DetailKind::None;
        QString detailMarkup;
        QString helpText;
        bool hasMenu = false;
        bool canDelete = true;
        bool operator==(const Row&) const = default;
    };

    explicit AssistantSessionSidebarRows(QObject* parent = nullptr);

    // Rebuilds the rows from the sidebar's listing and state; label colours from `settings`.
    void refresh(AssistantSessionSidebar& sidebar, const AppSettings& settings);
    const std::vector<Row>& shown() const { return rows_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Row> rows_;
};

}  // namespace korvane
