#include "island/views/meetings/assistant_search_snippet_view_model.h"

#include <fmt/core.h>

#include "assistant/views/assistant_search_highlight.h"
#include "core/localized.h"

namespace korvane {
namespace {

std::string accessibilityLabel(const AssistantSearchSnippet& snippet) {
    const char* format = nullptr;
    switch (snippet.source) {
        case AssistantSearchSnippet::Source::transcript:
            format = localizable("AssistantSearchSnippetView", "Found in the transcript: {}");
            break;
        case AssistantSearchSnippet::Source::answer:
            format = localizable("AssistantSearchSnippetView", "Found in an answer: {}");
            break;
        case AssistantSearchSnippet::Source::templateName:
            format = localizable("AssistantSearchSnippetView", "Found in the template: {}");
            break;
    }
    return fmt::format(fmt::runtime(localized("AssistantSearchSnippetView", format)), snippet.text);
}

}  // namespace

AssistantSearchSnippetViewModel::AssistantSearchSnippetViewModel(AssistantSearchSnippet snippet,
                                                                 const AssistantSearchQuery& query,
                                                                 int lineLimit, QObject* parent)
    : QObject(parent),
      snippet_(std::move(snippet)),
      lineLimit_(lineLimit),
      markedText_(highlightSearchMatches(snippet_.text, query.term)),
      accessibleLabel_(QString::fromStdString(accessibilityLabel(snippet_))) {}

QString AssistantSearchSnippetViewModel::symbolFor(AssistantSearchSnippet::Source source) {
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

}  // namespace korvane

#include "moc_assistant_search_snippet_view_model.cpp"
