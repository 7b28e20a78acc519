#include "island/views/shell/island_root_areas.h"

#include <string_view>
#include <vector>

#include "island/island_model.h"
#include "island/layout/arrangement/island_root_views.h"
#include "island/views/controls/look/island_button_style_object.h"
#include "island/views/shell/island_module_view.h"
#include "ui/motion/spring_easing.h"

namespace korvane {
namespace {

// A peek, the expanded content or a notice scales up from the edge on this spring.
constexpr IslandSpring kRootInsertionSpring{0.3, 1.0, 0};

int rootSpringMilliseconds(const IslandSpring& spring) {
    return springMilliseconds(spring.response, spring.dampingFraction);
}

QString rootText(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

std::vector<IslandRootSlots::Entry> peekEntries() {
    std::vector<IslandRootSlots::Entry> entries;
    for (IslandPeek peek : kAllIslandPeeks) {
        const IslandRootView view = islandPeekView(peek);
        entries.push_back(
            {static_cast<int>(peek), islandModuleView(view.view), rootText(view.symbol)});
    }
    return entries;
}

std::vector<IslandRootSlots::Entry> noticeEntries() {
    using Kind = IslandNoticeSize::Kind;
    std::vector<IslandRootSlots::Entry> entries;
    for (Kind kind :
         {Kind::card, Kind::notification, Kind::reminder, Kind::row, Kind::banner, Kind::message})
        entries.push_back({static_cast<int>(kind), islandModuleView(kIslandNoticeView), {}});
    return entries;
}

}  // namespace

IslandRootStrip::IslandRootStrip(const IslandModel& model, const IslandRootLayout& layout)
    : model_(model), layout_(layout) {}

bool IslandRootStrip::shown() const {
    return model_.presentation.get() == IslandPresentation::compact && layout_.strip.has_value();
}

QString IslandRootStrip::content() const {
    return layout_.strip ? rootText(islandStripContentName(*layout_.strip)) : QString();
}

QUrl IslandRootStrip::source() const {
    return layout_.strip ? islandModuleView(islandStripView(*layout_.strip).view) : QUrl();
}

QString IslandRootStrip::symbol() const {
    return layout_.strip ? rootText(islandStripView(*layout_.strip).symbol) : QString();
}

IslandRootPeek::IslandRootPeek(const IslandRootLayout& layout)
    : layout_(layout), kinds_(peekEntries()) {}

IslandRootPeek::Kind IslandRootPeek::kind() const {
    static_assert(int(IslandPeek::song) == IslandRootPeek::Song);
    static_assert(kAllIslandPeeks.size() == IslandRootPeek::Song + 1);
    return static_cast<Kind>(layout_.peek);
}

QUrl IslandRootPeek::source() const {
    return islandModuleView(islandPeekView(layout_.peek).view);
}

QString IslandRootPeek::symbol() const {
    return rootText(islandPeekView(layout_.peek).symbol);
}

IslandRootMeetingRow::IslandRootMeetingRow(const IslandRootLayout& layout) : layout_(layout) {}

double IslandRootMeetingRow::y() const {
    return layout_.meetingRowSlot ? layout_.meetingRowSlot->y : 0;
}

QUrl IslandRootMeetingRow::source() const {
    return islandModuleView(kIslandMeetingPromptRowView);
}

QString IslandRootMeetingRow::symbol() const {
    return rootText(kIslandMeetingPromptRowSymbol);
}

IslandRootNotice::IslandRootNotice(const IslandModel& model, const IslandRootLayout& layout)
    : model_(model), layout_(layout), layouts_(noticeEntries()) {}

bool IslandRootNotice::shown() const {
    return model_.presentation.get() == IslandPresentation::notice &&
           model_.notice.get().has_value();
}

IslandRootNotice::Layout IslandRootNotice::layout() const {
    static_assert(int(IslandNoticeSize::Kind::message) == IslandRootNotice::Message);
    return static_cast<Layout>(layout_.noticeLayout.kind);
}

QUrl IslandRootNotice::source() const {
    return islandModuleView(kIslandNoticeView);
}

void IslandRootMotion::setFrame(const IslandAnimation& animation) {
    frameDuration_ = animation ? rootSpringMilliseconds(*animation) : 0;
    frameEasing_ = animation ? springEasingCurve(animation->response, animation->dampingFraction)
                             : QEasingCurve();
    Q_EMIT changed();
}

int IslandRootMotion::springDuration() const {
    return rootSpringMilliseconds(kIslandSpringC);
}

QEasingCurve IslandRootMotion::springEasing() const {
    return springEasingCurve(kIslandSpringC.response, kIslandSpringC.dampingFraction);
}

int IslandRootMotion::insertionDuration() const {
    return rootSpringMilliseconds(kRootInsertionSpring);
}

QEasingCurve IslandRootMotion::insertionEasing() const {
    return springEasingCurve(kRootInsertionSpring.response, kRootInsertionSpring.dampingFraction);
}

}  // namespace korvane

#include "moc_island_root_areas.cpp"
