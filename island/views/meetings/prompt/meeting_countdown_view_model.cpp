#include "island/views/meetings/prompt/meeting_countdown_view_model.h"

#include <utility>

#include "core/http/url.h"
#include "island/views/controls/buttons/island_button_rows.h"

namespace korvane {
namespace {

// A link with a host, over http or https.
bool isMeetingWebLink(const std::string& link) {
    const std::optional<UrlParts> parts = urlParts(link);
    return parts && !parts->host.empty() && (parts->scheme == "http" || parts->scheme == "https");
}

}  // namespace

using State = MeetingCountdownView::State;

MeetingCountdownViewModel::MeetingCountdownViewModel(Observable<State>& state, OnAnswer onAnswer,
                                                     OnHover onHover, QObject* parent)
    : QObject(parent), onAnswer_(std::move(onAnswer)), onHover_(std::move(onHover)) {
    follow(state.get());
    subscription_ = state.subscribe([this](const State& next) { follow(next); });
}

void MeetingCountdownViewModel::follow(const State& state) {
    MeetingCountdownView::Look look = MeetingCountdownView::look(state);
    const bool buttonsDiffer = look.buttons != look_.buttons;
    look_ = std::move(look);
    headline_ = QString::fromStdString(state.headline());
    detail_ = QString::fromStdString(state.detail());
    clock_ = QString::fromStdString(MeetingCountdownView::clockText(state.remaining));
    joinURL_ = offeredLink();
    emit changed();
    if (buttonsDiffer)
        emit buttonsChanged();
}

QString MeetingCountdownViewModel::offeredLink() const {
    if (!joinLink_.read)
        return {};
    const std::optional<std::string> link = joinLink_.read();
    // Only a web link is opened from the prompt: any other scheme could start another program.
    if (!link || !isMeetingWebLink(*link))
        return {};
    return QString::fromStdString(*link);
}

void MeetingCountdownViewModel::setJoinLink(JoinLink link) {
    joinLink_ = std::move(link);
    joinURL_ = offeredLink();
    emit changed();
}

void MeetingCountdownViewModel::join() {
    if (!joinURL_.isEmpty() && joinLink_.join)
        joinLink_.join(joinURL_.toStdString());
}

MeetingCountdownViewModel::Tint MeetingCountdownViewModel::tint() const {
    switch (look_.tint) {
        case MeetingCountdownView::Tint::accent:
            return Tint::Accent;
        case MeetingCountdownView::Tint::red:
            return Tint::Red;
        case MeetingCountdownView::Tint::secondary:
            return Tint::Secondary;
    }
    return Tint::Secondary;
}

QList<IslandLabelButtonRow> MeetingCountdownViewModel::buttons() const {
    QList<IslandLabelButtonRow> list;
    for (const MeetingCountdownView::Button& button : look_.buttons)
        list.append(IslandLabelButtonRow{.label = QString::fromStdString(button.label),
                                         .symbol = QString(),
                                         .prominent = button.prominent});
    return list;
}

void MeetingCountdownViewModel::press(int index) {
    if (index < 0 || index >= static_cast<int>(look_.buttons.size()) || !onAnswer_)
        return;
    onAnswer_(look_.buttons[static_cast<std::size_t>(index)].answer);
}

void MeetingCountdownViewModel::hover(bool inside) {
    if (onHover_)
        onHover_(inside);
}

}  // namespace korvane

#include "moc_meeting_countdown_view_model.cpp"
