#pragma once

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds the island's chat page: "IslandChatPlaceholder" (the island's own page for its Chat tab),
// "AskBar" (an empty chat), "AskBarFourPictures" (a question with four pictures and the limit's
// warning), "AskBarBusy" (a question refused while the chat still answers), "AskBarAttaching"
// (a picture being added), "AskBarModelMissing" (a question the on-device model could not
// answer, with the download on offer), "IslandChatConversation" (questions, pictures and answers
// of a saved chat, one answer streaming), "IslandChatMissingPicture" (a picture no longer at hand
// and one whose preview no longer decodes) and "IslandChatHistorySearch" (the earlier chats
// searched).
void registerIslandChatViews(ViewRegistry& registry);

}  // namespace korvane::app
