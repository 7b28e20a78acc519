#include "island/views/home/widgets/reminders/island_reminders_widget_model.h"

#include <QVariantMap>
#include <algorithm>

#include "core/localized.h"
#include "island/reminders/island_reminder_texts.h"
#include "island/reminders/island_reminder_tints.h"
#include "island/views/reminders/island_reminder_colors.h"
#include "island/views/reminders/island_reminder_numbers.h"
#include "tools/reminders/reminder_texts.h"
#include "tools/reminders/reminders_service.h"

namespace korvane {
namespace {

ColorValue colorOf(const ReminderTint& tint) {
    return ColorValue{tint.red, tint.green, tint.blue};
}

}  // namespace

IslandRemindersWidgetModel::IslandRemindersWidgetModel(RemindersService& service,
                                                       Scheduler& mainQueue, QObject* parent)
    : IslandWidgetFaceModel(IslandWidget::reminders, parent),
      service_(service),
      minutes_(mainQueue, [this] { redraw(); }) {
    watches_.push_back(service_.standing.subscribe([this](auto) { redraw(); }));
    watches_.push_back(service_.reminders.subscribe([this](const auto&) { redraw(); }));
    watches_.push_back(service_.lists.subscribe([this](const auto&) { redraw(); }));
    redraw();
}

IslandRemindersWidgetModel::~IslandRemindersWidgetModel() = default;

void IslandRemindersWidgetModel::redraw() {
    connected_ = service_.standing.get() == ReminderAccessStanding::granted;
    const WallTime now = service_.now();
    const ReminderCalendar calendar = service_.calendar();
    IslandWidgetFace face;
    rows_.clear();
    badge_.clear();
    if (!connected_) {
        face.value = localized("IslandRemindersWidget", "Not Connected");
        face.tone = IslandWidgetFace::Tone::soft;
        face.valueIsText = true;
        face.valueLines = 2;
        face.caption = localized("IslandRemindersWidget", "See what's due, and check it off");
        face.buttonSymbol = "link";
        face.buttonLabel = localized("IslandRemindersWidget", "Connect to Reminders");
        face.buttonTint = colorOf(kReminderAccent);
        show(face);
        emit rowsChanged();
        return;
    }
    const int count = service_.dueToday();
    const std::vector<ReminderItem> ordered =
        reminderWidgetRows(service_.visibleReminders(), now, calendar);
    face.value = reminderCountText(count).toStdString();
    face.tone = count >= 1 ? IslandWidgetFace::Tone::plain : IslandWidgetFace::Tone::dim;
    face.caption = ordered.empty() ? localized("IslandRemindersWidget", "Nothing due")
                                   : reminderWidgetCaption(ordered.front(), now, calendar);
    face.accessibilityValue = face.value;
    show(face);
    if (count >= 1)
        badge_ = reminderCountText(count);
    for (std::size_t i = 0; i < std::min<std::size_t>(ordered.size(), kMediumRows); ++i) {
        const ReminderItem& item = ordered[i];
        const std::optional<ReminderList> list = service_.list(item.listID);
        rows_.push_back(QVariantMap{
            {"id", QString::fromStdString(item.id)},
            {"title", QString::fromStdString(item.title)},
            {"dueText", item.due ? QString::fromStdString(reminderDueText(*item.due, now, calendar))
                                 : QString()},
            {"overdue",
             !item.isCompleted && item.due && reminderIsOverdue(*item.due, now, calendar)},
            {"tint", list ? reminderQColor(list->color) : reminderQColor(kReminderAccent)},
        });
    }
    emit rowsChanged();
}

void IslandRemindersWidgetModel::pressButton() {
    if (!connected_)
        service_.connect();
}

void IslandRemindersWidgetModel::complete(const QString& id) const {
    service_.apply(ReminderChange::complete(), id.toStdString(), ReminderUndo::Kind::completed);
}

}  // namespace korvane

#include "moc_island_reminders_widget_model.cpp"
