#include "app/previews/island/meetings/assistant_search_snippet_views.h"

#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <utility>

#include "app/previews/island/island_view_pictures.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/search/assistant_search_query.h"
#include "assistant/sessions/search/assistant_search_snippet.h"
#include "island/views/meetings/assistant_search_snippet_view_model.h"

namespace korvane::app {
namespace {

// Saved sessions found by the search "budget", each with the snippet its row shows: a transcript
// line deep in a meeting (markup in it shown as written), an answer's question and a template.
class SearchSnippetsPreview : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList rows MEMBER rows_ CONSTANT)

public:
    SearchSnippetsPreview() {
        const AssistantSearchQuery query("budget");
        AssistantSessionRecord meeting;
        meeting.title = "Marketing sync";
        meeting.lines = {
            {AssistantSessionLine::Kind::them,
             "Before we move on, I want to flag that the events line is already over by twelve "
             "thousand, because the <launch> & dinner budget was never approved, so we need to "
             "decide today whether to cut the trade show or push the review to next week.",
             {},
             {}}};
        AssistantSessionRecord chat;
        chat.title = "Planning the offsite";
        chat.mode = AssistantMode::chat;
        chat.answers = {{.text = "Three options, from cheapest to most flexible.",
                         .question = "What can we do with a budget of 4,000 for 20 people?"}};
        AssistantSessionRecord call;
        call.title = "Call with Acme";
        call.templateName = "Budget approval call";
        addRow(meeting, query, 2);
        addRow(chat, query, 2);
        addRow(call, query, 1);
    }

private:
    void addRow(const AssistantSessionRecord& record, const AssistantSearchQuery& query,
                       int lineLimit) {
        auto snippet = AssistantSearchSnippet::find(record, query.term);
        if (!snippet)
            return;
        auto* model =
            new AssistantSearchSnippetViewModel(std::move(*snippet), query, lineLimit, this);
        rows_.append(QVariantMap{{"title", QString::fromStdString(record.displayTitle().first)},
                                 {"snippet", QVariant::fromValue<QObject*>(model)}});
    }

    QVariantList rows_;
};

}  // namespace

void registerAssistantSearchSnippetViews(ViewRegistry& registry) {
    addIslandView(registry, {"AssistantSearchSnippetView",
                             islandViewSource("AssistantSearchSnippetViewPreview.qml"),
                             [](const platform::PlatformPorts&) -> std::unique_ptr<QObject> {
                                 return std::make_unique<SearchSnippetsPreview>();
                             },
                             {}});
}

}  // namespace korvane::app

#include "assistant_search_snippet_views.moc"
