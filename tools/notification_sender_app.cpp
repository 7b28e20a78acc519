#include "tools/notification_sender_app.h"

#include "core/text/text_search.h"
#include "core/text/unicode_text.h"

namespace korvane {

std::string foldedSenderName(std::string_view name) {
    return trimmedWhitespace(foldForSearch(
        name, {.caseInsensitive = true, .diacriticInsensitive = true, .widthInsensitive = true}));
}

NotificationSenderApp::NotificationSenderApp(std::string url, const std::vector<std::string>& given)
    : appURL(std::move(url)) {
    for (const std::string& name : given)
        if (std::string folded = foldedSenderName(name); !folded.empty())
            names.insert(std::move(folded));
}

std::optional<NotificationSenderApp> NotificationSenderApp::first(
    std::string_view name, const std::vector<NotificationSenderApp>& apps) {
    const std::string folded = foldedSenderName(name);
    if (folded.empty())
        return std::nullopt;
    for (const NotificationSenderApp& app : apps)
        if (app.names.contains(folded))
            return app;
    return std::nullopt;
}

}  // namespace korvane
