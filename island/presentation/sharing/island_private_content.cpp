#include "island/presentation/sharing/island_private_content.h"

#include "island/notices/island_notice.h"

namespace korvane {

bool shouldHideFromScreenSharing(const IslandSharingInputs& inputs) {
    return inputs.hideFromScreenSharing || inputs.assistantListening;
}

bool holdsPrivateContent(const IslandSharingInputs& inputs) {
    if (shouldHideFromScreenSharing(inputs) || inputs.meetingPromptActive)
        return true;
    switch (inputs.presentation) {
        case IslandPresentation::notice:
            return inputs.notice && isPrivateNotice(*inputs.notice);
        case IslandPresentation::expanded:
            if (inputs.tab == IslandTab::notifications)
                return true;
            [[fallthrough]];
        case IslandPresentation::peek:
            return inputs.inlineNotice && isPrivateNotice(*inputs.inlineNotice);
        case IslandPresentation::hidden:
        case IslandPresentation::compact:
            return false;
    }
    return false;
}

bool isPrivateNotice(const IslandNotice& notice) {
    return std::holds_alternative<IslandMeetingAlert>(notice.content) ||
           std::holds_alternative<IslandAppNotification>(notice.content) ||
           std::holds_alternative<IslandNotice::Reminders>(notice.content) ||
           std::holds_alternative<IslandReminderReceipt>(notice.content);
}

}  // namespace korvane
