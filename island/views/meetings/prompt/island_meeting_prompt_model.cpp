#include "island/views/meetings/prompt/island_meeting_prompt_model.h"

#include <utility>

#include "core/http/url.h"
#include "core/localized.h"
#include "island/actions/island_page_actions.h"
#include "island/meetings/island_meeting_requests.h"
#include "island/views/controls/buttons/island_button_rows.h"
#include "meetings/countdown/meeting_countdown_controller.h"

namespace korvane {
namespace {

QString islandMeetingPromptText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

IslandMeetingColourRole::Role islandMeetingColourRole(IslandMeetingColour colour) {
    switch (colour) {
        case IslandMeetingColour::meetingBlue:
            return IslandMeetingColourRole::MeetingBlue;
        case IslandMeetingColour::recordingRed:
            return IslandMeetingColourRole::RecordingRed;
        case IslandMeetingColour::dimmedWhite:
            return IslandMeetingColourRole::DimmedWhite;
    }
    return IslandMeetingColourRole::MeetingBlue;
}

// Writes "m:ss" into `clock`, reusing its buffer.
void writeIslandMeetingClock(QString& clock, std::int64_t seconds) {
    char digits[24];
    int length = 0;
    std::int64_t wholeMinutes = seconds / 60;
    const int rest = static_cast<int>(seconds % 60);
    char reversed[20];
    int count = 0;
    do {
        reversed[count++] = static_cast<char>('0' + wholeMinutes % 10);
        wholeMinutes /= 10;
    } while (wholeMinutes > 0 && count < 20);
    while (count > 0)
        digits[length++] = reversed[--count];
    digits[length++] = ':';
    digits[length++] = static_cast<char>('0' + rest / 10);
    digits[length++] = static_cast<char>('0' + rest % 10);
    clock.resize(length);
    QChar* out = clock.data();
    for (int index = 0; index < length; ++index)
        out[index] = QLatin1Char(digits[index]);
}

}  // namespace

IslandMeetingPromptModel::IslandMeetingPromptModel(Observable<MeetingCountdownView::State>& state,
                                                   MeetingCountdownController* countdown,
                                                   std::function<IslandMeetingRequests*()> meetings,
                                                   QObject* parent)
    : QObject(parent), countdown_(countdown), meetings_(std::move(meetings)) {
    // Made different from any state, so that the first one is shown in full.
    shown_.title = "\x01";
    subscription_ =
        state.subscribe([this](const MeetingCountdownView::State& next) { follow(next); });
    follow(state.get());
}

QString IslandMeetingPromptModel::symbol() const {
    return islandMeetingPromptText(look_.symbol);
}

IslandMeetingColourRole::Role IslandMeetingPromptModel::iconColour() const {
    return islandMeetingColourRole(look_.iconColour);
}

IslandMeetingColourRole::Role IslandMeetingPromptModel::borderColour() const {
    return islandMeetingColourRole(look_.border);
}

QString IslandMeetingPromptModel::joinSymbol() const {
    return islandMeetingPromptText(kIslandMeetingJoinSymbol);
}

QString IslandMeetingPromptModel::joinHelp() const {
    return QString::fromStdString(localized("IslandMeetingPrompt", "Join"));
}

bool IslandMeetingPromptModel::hasJoinLink() {
    if (!countdown_)
        return false;
    // Checked once per link, not at every tick. Only a web link is opened from the prompt: any
    // other scheme could start another program.
    if (countdown_->joinURL != checkedLink_) {
        checkedLink_ = countdown_->joinURL;
        const std::optional<UrlParts> parts =
            checkedLink_ ? urlParts(*checkedLink_) : std::optional<UrlParts>();
        checkedLinkIsWeb_ =
            parts && !parts->host.empty() && (parts->scheme == "http" || parts->scheme == "https");
    }
    return checkedLinkIsWeb_;
}

bool IslandMeetingPromptModel::differsBeyondTime(const MeetingCountdownView::State& state) const {
    return state.kind != shown_.kind || state.title != shown_.title ||
           state.reason != shown_.reason || state.disclose != shown_.disclose ||
           state.taughtSeries != shown_.taughtSeries;
}

void IslandMeetingPromptModel::follow(const MeetingCountdownView::State& state) {
    using Kind = MeetingCountdownView::State::Kind;
    const bool counts = state.kind == Kind::counting || state.kind == Kind::stopping;
    const double fraction =
        counts ? MeetingCountdownView::ringFraction(state.remaining, state.total) : 0.0;
    const std::int64_t seconds = counts ? MeetingCountdownView::clockSeconds(state.remaining) : 0;

    // The look follows the case, its flags and the link alone: a tick leaves it as it is.
    const bool link = hasJoinLink();
    const bool differs = differsBeyondTime(state);
    if (differs || link != lookHadLink_) {
        auto look = islandMeetingPromptLook(state, link);
        lookHadLink_ = link;
        if (look != look_) {
            look_ = std::move(look);
            buttons_.clear();
            for (const IslandMeetingPromptButton& button : look_.buttons) {
                const std::string label(button.label);
                buttons_.append(IslandLabelButtonRow{
                    .label =
                        QString::fromStdString(localized("IslandMeetingPrompt", label.c_str())),
                    .symbol = islandMeetingPromptText(button.symbol),
                    .prominent = button.style == IslandMeetingPromptButton::Style::prominent});
            }
            emit lookChanged();
        }
    }
    if (differs) {
        shown_ = state;
        headline_ = QString::fromStdString(state.headline());
        const QString detailTemplate = QString::fromStdString(state.detailTemplate());
        const qsizetype at = detailTemplate.indexOf(QStringLiteral("{}"));
        detailHasClock_ = counts && at >= 0;
        detailBefore_ = detailHasClock_ ? detailTemplate.left(at) : detailTemplate;
        detailAfter_ = detailHasClock_ ? detailTemplate.mid(at + 2) : QString();
        clockSeconds_ = seconds;
        clock_.clear();
        rewriteClockAndDetail();
        emit wordsChanged();
    } else if (counts && seconds != clockSeconds_) {
        shown_.remaining = state.remaining;
        shown_.total = state.total;
        clockSeconds_ = seconds;
        rewriteClockAndDetail();
        emit wordsChanged();
    }
    if (fraction != ringFraction_) {
        ringFraction_ = fraction;
        emit ringFractionChanged();
    }
}

void IslandMeetingPromptModel::rewriteClockAndDetail() {
    using Kind = MeetingCountdownView::State::Kind;
    const bool counts = shown_.kind == Kind::counting || shown_.kind == Kind::stopping;
    if (!counts) {
        clock_.clear();
        detail_ = detailBefore_;
        return;
    }
    writeIslandMeetingClock(clock_, clockSeconds_);
    if (!detailHasClock_) {
        detail_ = detailBefore_;
        return;
    }
    // Written in place: the buffer stays while nothing else shares it.
    detail_.resize(0);
    detail_.append(detailBefore_);
    detail_.append(clock_);
    detail_.append(detailAfter_);
}

void IslandMeetingPromptModel::press(int index) {
    if (index < 0 || index >= static_cast<int>(look_.buttons.size()))
        return;
    IslandMeetingRequests* requests = meetings_ ? meetings_() : nullptr;
    if (!requests)
        return;
    requests->meeting({.kind = IslandMeetingAction::Kind::answer,
                       .countdownAnswer = look_.buttons[static_cast<std::size_t>(index)].answer});
}

void IslandMeetingPromptModel::join() {
    if (!look_.join || !hasJoinLink())
        return;
    IslandMeetingRequests* requests = meetings_ ? meetings_() : nullptr;
    if (requests)
        requests->meeting({.kind = IslandMeetingAction::Kind::join, .url = *checkedLink_});
}

void IslandMeetingPromptModel::hover(bool inside) {
    if (countdown_)
        countdown_->setHovered(inside);
}

}  // namespace korvane

#include "moc_island_meeting_prompt_model.cpp"
