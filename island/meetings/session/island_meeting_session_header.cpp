#include "island/meetings/session/island_meeting_session_header.h"

#include <fmt/core.h>
#include <unicode/locid.h>

#include <algorithm>
#include <chrono>

#include "assistant/coordinator/assistant_coordinator.h"
#include "assistant/sessions/assistant_session_record.h"
#include "assistant/sessions/assistant_session_store.h"
#include "core/format/clock_time_text.h"
#include "core/format/number_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "island/tools/texts/duration_text.h"
#include "meetings/calendar/meeting_time_range.h"
#include "settings/app_settings.h"
#include "settings/app_settings_assistant.h"
#include "settings/assistant/assistant_label_colors.h"

namespace korvane {
namespace {

constexpr std::size_t kLabelChipCount = 2;

// The current locale: the texts here follow ICU's default, which the program sets at start.
std::string headerLocale() {
    return icu::Locale::getDefault().getName();
}

}  // namespace

IslandMeetingSessionHeader::IslandMeetingSessionHeader(IslandMeetingSessionHeaderInputs inputs)
    : inputs_(std::move(inputs)) {
    AssistantCoordinator& coordinator = inputs_.coordinator;
    shownSession_ = coordinator.activeSessionID.get();
    const auto redrawOnChange = [this](const auto&) { redraw(); };
    watches_.push_back(coordinator.activeSessionID.subscribe([this](const std::optional<Uuid>& id) {
        // Another session on show ends a rename without storing it.
        if (id != shownSession_) {
            shownSession_ = id;
            renaming.set(false);
            nameFocused.set(false);
        }
        redraw();
    }));
    watches_.push_back(coordinator.calendarEvent.subscribe(redrawOnChange));
    watches_.push_back(coordinator.meetingSetup.subscribe(redrawOnChange));
    watches_.push_back(coordinator.sessionLabels.subscribe(redrawOnChange));
    watches_.push_back(coordinator.utterances.subscribe(redrawOnChange));
    watches_.push_back(coordinator.captureModes.subscribe(redrawOnChange));
    watches_.push_back(coordinator.mode.subscribe(redrawOnChange));
    watches_.push_back(coordinator.parkedCaptureModes.subscribe(redrawOnChange));
    watches_.push_back(inputs_.sessions.sessions.subscribe(redrawOnChange));
    AppSettings& settings = inputs_.settings;
    watches_.push_back(settings.assistantMeetingAttendees.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantSessionHistoryEnabled.subscribe(redrawOnChange));
    watches_.push_back(settings.assistantLabelColors.subscribe(redrawOnChange));
    redraw();
}

void IslandMeetingSessionHeader::redraw() {
    view.set(compute());
}

IslandMeetingSessionHeader::View IslandMeetingSessionHeader::compute() const {
    const AssistantCoordinator& coordinator = inputs_.coordinator;
    const std::string locale = headerLocale();
    View shown;
    const auto& active = coordinator.activeSessionID.get();
    const std::optional<AssistantSessionRecord> stored =
        active ? inputs_.sessions.session(*active) : std::nullopt;
    if (stored) {
        auto [title, source] = stored->displayTitle();
        shown.title = std::move(title);
        shown.untitled = source == AssistantSessionRecord::TitleSource::untitled;
        shown.canRename = true;
        shown.titleTooltip = localized("IslandMeetingSessionHeader", "Rename");
    } else {
        const auto& event = coordinator.calendarEvent.get();
        shown.title =
            event ? event->title : localized("IslandMeetingSessionHeader", "Untitled meeting");
        shown.untitled = !event.has_value();
        shown.titleTooltip = shown.title;
    }
    shown.timeText = timeText();

    const auto& setup = coordinator.meetingSetup.get();
    shown.guestCount = static_cast<std::int64_t>(
        setup ? setup->guests.size() : defaultMeetingSetup(inputs_.settings).guests.size());
    shown.guestsAccessibilityText = fmt::format(
        fmt::runtime(localized("IslandMeetingSessionHeader", "Guests: {}")), shown.guestCount);

    const auto& labels = coordinator.sessionLabels.get();
    for (std::size_t i = 0; i < std::min(labels.size(), kLabelChipCount); ++i) {
        const std::int64_t index =
            labelColorIndex(inputs_.settings, labels[i], AssistantMode::meetingNotes);
        shown.labelChips.push_back({labels[i], assistantLabelPaletteIndex(index)});
    }
    if (labels.size() > kLabelChipCount)
        shown.moreLabelsText = "+" + std::to_string(labels.size() - kLabelChipCount);
    shown.canLabel = inputs_.settings.assistantSessionHistoryEnabled.get() || active.has_value();
    shown.capturing = coordinator.isCapturing();

    if (const auto& recordings = inputs_.recordings; recordings && recordings->count > 0) {
        shown.stepper = Stepper{
            .countText = formatInteger(recordings->index + 1, locale) + "/" +
                         formatInteger(recordings->count, locale),
            .canGoBack = recordings->index > 0,
            .canGoForward = recordings->index < recordings->count - 1,
        };
    }
    return shown;
}

std::optional<std::string> IslandMeetingSessionHeader::timeText() const {
    const AssistantCoordinator& coordinator = inputs_.coordinator;
    const std::string locale = headerLocale();
    const WallTime today = inputs_.mainQueue.clock().now();
    if (const auto& event = coordinator.calendarEvent.get()) {
        const std::string range = meetingTimeRange(event->start, event->end, locale);
        if (onSameDay(event->start, today))
            return range;
        return abbreviatedDateText(event->start, locale) + " \u00B7 " + range;
    }
    std::optional<WallTime> start;
    std::optional<WallTime> end;
    const auto& active = coordinator.activeSessionID.get();
    if (const auto stored = active ? inputs_.sessions.session(*active) : std::nullopt) {
        start = stored->startedAt;
        end = stored->endedAt;
    } else if (const auto& lines = coordinator.utterances.get(); !lines.empty()) {
        start = lines.front().date;
        end = lines.back().date;
    }
    if (!start)
        return std::nullopt;
    std::string text = onSameDay(*start, today) ? shortTimeText(*start, locale)
                                                : abbreviatedDateTimeText(*start, locale);
    const double seconds = std::chrono::duration<double>(*end - *start).count();
    if (seconds >= 60)
        text += " \u00B7 " + shortDurationText(seconds, locale);
    return text;
}

void IslandMeetingSessionHeader::beginRename() {
    const auto& active = inputs_.coordinator.activeSessionID.get();
    const auto stored = active ? inputs_.sessions.session(*active) : std::nullopt;
    if (!stored)
        return;
    auto [title, source] = stored->displayTitle();
    name.set(source == AssistantSessionRecord::TitleSource::untitled ? std::string()
                                                                     : std::move(title));
    renaming.set(true);
    nameFocused.set(false);
    std::weak_ptr<int> alive = lifetime_;
    inputs_.mainQueue.post([this, alive] {
        if (alive.lock() && renaming.get())
            nameFocused.set(true);
    });
}

void IslandMeetingSessionHeader::commitRename() {
    if (!renaming.get())
        return;
    // Closed first, so that the focus loss that follows Return finds nothing left to store.
    renaming.set(false);
    nameFocused.set(false);
    const auto& active = inputs_.coordinator.activeSessionID.get();
    if (active && inputs_.sessions.session(*active))
        inputs_.sessions.rename(*active, name.get());
}

void IslandMeetingSessionHeader::cancelRename() {
    renaming.set(false);
    nameFocused.set(false);
}

void IslandMeetingSessionHeader::showPreviousRecording() {
    const auto& recordings = inputs_.recordings;
    if (!recordings || !recordings->select || recordings->index <= 0)
        return;
    recordings->select(std::max(recordings->index - 1, 0));
}

void IslandMeetingSessionHeader::showNextRecording() {
    const auto& recordings = inputs_.recordings;
    if (!recordings || !recordings->select || recordings->index >= recordings->count - 1)
        return;
    recordings->select(std::min(recordings->index + 1, recordings->count - 1));
}

void IslandMeetingSessionHeader::openLabelPicker() {
    if (!view.get().canLabel)
        return;
    inputs_.labelPickerTarget.set(AssistantLabelTarget::liveConversation());
}

}  // namespace korvane
