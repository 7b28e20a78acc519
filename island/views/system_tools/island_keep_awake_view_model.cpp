#include "island/views/system_tools/island_keep_awake_view_model.h"

#include <chrono>

#include "core/format/format_locale.h"
#include "core/scheduling/scheduler.h"
#include "island/actions/island_actions.h"
#include "island/island_model.h"
#include "island/views/island_actions_object.h"
#include "tools/system/keep_awake_service.h"

namespace korvane {
namespace {

std::string keepAwakeLocale() {
    return userFormatLocale();
}

}  // namespace

IslandKeepAwakeViewModel::IslandKeepAwakeViewModel(IslandModel& model, KeepAwakeService& keepAwake,
                                                   IslandActionsObject& actions, QObject* parent)
    : IslandMenuToolModel(model, model.isKeepAwakeMenuOpen, IslandTool::keepAwake, actions, parent),
      keepAwake_(keepAwake) {
    keep(
        keepAwake_.session.subscribe([this](const std::optional<KeepAwakeSession>&) { follow(); }));
    const auto flag = [this](bool) { redraw(true); };
    keep(keepAwake_.keepsActive.subscribe(flag));
    keep(keepAwake_.staysActive.subscribe(flag));
    connect(&actions, &IslandActionsObject::recordChanged, this, [this] { emit lookChanged(); });
    follow();
}

IslandKeepAwakeViewModel::~IslandKeepAwakeViewModel() = default;

void IslandKeepAwakeViewModel::follow() {
    // The time left changes once a second, and only while a session with an end runs.
    const auto& session = keepAwake_.session.get();
    if (session && session->endsAt)
        tick_ = model().scheduler().every(std::chrono::seconds(1), [this] { redraw(); });
    else
        tick_.reset();
    redraw(true);
}

void IslandKeepAwakeViewModel::redraw(bool changed) {
    const WallTime now = model().scheduler().clock().now();
    const std::string locale = keepAwakeLocale();
    const auto& session = keepAwake_.session.get();
    IslandKeepAwakeButtonLook look =
        islandKeepAwakeButtonLook(session, keepAwake_.keepsActive.get(), now, locale);
    std::string menuTime = islandKeepAwakeMenuTimeText(session, now, locale);
    if (!changed && look == look_ && menuTime == menuTimeText_)
        return;
    look_ = std::move(look);
    menuTimeText_ = std::move(menuTime);
    emit lookChanged();
}

QString IslandKeepAwakeViewModel::symbol() const {
    return QString::fromUtf8(look_.symbol.data(), static_cast<qsizetype>(look_.symbol.size()));
}

QList<IslandModeButtonRow> IslandKeepAwakeViewModel::choices() const {
    QList<IslandModeButtonRow> rows;
    for (const IslandKeepAwakeChoice& choice :
         islandKeepAwakeChoices(keepAwake_.session.get(), keepAwakeLocale()))
        rows.append(IslandModeButtonRow{.title = QString::fromStdString(choice.title),
                                        .symbol = choice.duration == KeepAwakeDuration::untilStopped
                                                      ? QStringLiteral("infinity")
                                                      : QString(),
                                        .active = choice.selected});
    return rows;
}

bool IslandKeepAwakeViewModel::staysActive() const {
    return keepAwake_.staysActive.get();
}

QString IslandKeepAwakeViewModel::stayActiveHelp() const {
    return QString::fromStdString(islandStayActiveHelp());
}

QString IslandKeepAwakeViewModel::stayActiveValue() const {
    return QString::fromStdString(islandStayActiveValue(staysActive()));
}

bool IslandKeepAwakeViewModel::settingsShown() const {
    const IslandSettingsRequests* settings = actions().record().settings();
    return settings && settings->hasSettingsAt(islandKeepAwakeSettingsLink().destination);
}

QString IslandKeepAwakeViewModel::settingsTitle() const {
    return QString::fromStdString(islandKeepAwakeSettingsLink().title);
}

double IslandKeepAwakeViewModel::presenceRing(double diameter) const {
    return islandPresenceRingWidth(diameter);
}

void IslandKeepAwakeViewModel::choose(int index) {
    if (index < 0 || index >= static_cast<int>(kAllKeepAwakeDurations.size()))
        return;
    closeMenus();
    if (IslandToolRequests* tools = actions().record().tools())
        tools->keepAwake(kAllKeepAwakeDurations[static_cast<std::size_t>(index)]);
}

void IslandKeepAwakeViewModel::flipStayActive() {
    if (IslandToolRequests* tools = actions().record().tools())
        tools->stayActive(!staysActive());
}

void IslandKeepAwakeViewModel::openKeepAwakeSettings() {
    closeMenus();
    if (IslandSettingsRequests* settings = actions().record().settings())
        settings->openSettingsAt(islandKeepAwakeSettingsLink().destination);
}

}  // namespace korvane

#include "moc_island_keep_awake_view_model.cpp"
