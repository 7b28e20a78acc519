#include "island/presentation/sharing/island_private_content.h"

#include <gtest/gtest.h>

#include "island/notices/island_notice.h"

namespace korvane {
namespace {

using P = IslandPresentation;

IslandNotice privateNotice(IslandNotice::Content content) {
    return {Uuid::random(), std::move(content)};
}

TEST(IslandPrivateContentTest, PrivateNoticesAreMeetingsAppNotificationsRemindersAndReceipts) {
    const struct {
        IslandNotice notice;
        bool isPrivate;
    } cases[] = {
        {privateNotice(IslandMeetingAlert{}), true},
        {privateNotice(IslandAppNotification{}), true},
        {privateNotice(IslandNotice::Reminders{2}), true},
        {privateNotice(IslandReminderReceipt{}), true},
        {privateNotice(IslandNotice::Message{"Copied"}), false},
        {privateNotice(IslandNotice::CapsLock{true}), false},
        {privateNotice(IslandDownloadAlert{}), false},
    };
    for (const auto& test : cases)
        EXPECT_EQ(isPrivateNotice(test.notice), test.isPrivate) << test.notice.content.index();
}

TEST(IslandPrivateContentTest, ThePanelHidesWhileAskedListeningOrShowingSomethingPrivate) {
    const IslandNotice meeting = privateNotice(IslandMeetingAlert{});
    const IslandNotice message = privateNotice(IslandNotice::Message{"Copied"});
    struct Case {
        const char* what;
        IslandSharingInputs inputs;
        bool shouldHide;
        bool holdsPrivate;
    };
    const Case cases[] = {
        {"nothing private", {.presentation = P::compact}, false, false},
        {"the setting", {.hideFromScreenSharing = true}, true, true},
        {"the assistant listens", {.assistantListening = true}, true, true},
        {"the meeting prompt", {.meetingPromptActive = true, .presentation = P::peek}, false, true},
        {"a meeting notice on show", {.presentation = P::notice, .notice = &meeting}, false, true},
        {"a plain notice on show", {.presentation = P::notice, .notice = &message}, false, false},
        {"a meeting notice left in the model while compact",
         {.presentation = P::compact, .notice = &meeting},
         false,
         false},
        {"a meeting row inside the open island",
         {.presentation = P::expanded, .inlineNotice = &meeting},
         false,
         true},
        {"a meeting row beside a peek",
         {.presentation = P::peek, .inlineNotice = &meeting},
         false,
         true},
        {"a meeting row while a notice drops",
         {.presentation = P::notice, .inlineNotice = &meeting},
         false,
         false},
        {"the Notifications page open",
         {.presentation = P::expanded, .tab = IslandTab::notifications},
         false,
         true},
        {"the Notifications page chosen but folded",
         {.presentation = P::compact, .tab = IslandTab::notifications},
         false,
         false},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(shouldHideFromScreenSharing(test.inputs), test.shouldHide) << test.what;
        EXPECT_EQ(holdsPrivateContent(test.inputs), test.holdsPrivate) << test.what;
    }
}

}  // namespace
}  // namespace korvane
