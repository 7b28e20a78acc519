#include "island/views/notices/island_notice_view_model.h"

#include <fmt/core.h>

#include <QLocale>
#include <algorithm>
#include <chrono>
#include <cmath>

#include "core/format/format_locale.h"
#include "core/format/number_text.h"
#include "core/format/percent_text.h"
#include "core/localized.h"
#include "core/scheduling/scheduler.h"
#include "core/text/unicode_text.h"
#include "island/island_model.h"
#include "island/notices/island_inline_notice_text.h"
#include "island/views/island_actions_object.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

QColor opaque(double red, double green, double blue) {
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green),
                            static_cast<float>(blue));
}

QColor whiteAt(double alpha) {
    return QColor::fromRgbF(1, 1, 1, static_cast<float>(alpha));
}

std::string interfaceLocale() {
    return userFormatLocale();
}

// The percentage of a level, rounded with halves away from zero; 0 for a level that is no number.
int levelPercent(double value) {
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::round(std::clamp(value, 0.0, 1.0) * 100));
}

}  // namespace

IslandNoticeViewModel::IslandNoticeViewModel(IslandModel& model, IslandActionsObject& actions,
                                             IconOf iconOf, QObject* parent)
    : QObject(parent), model_(model), actions_(actions), iconOf_(std::move(iconOf)) {
    noticeWatch_ = model_.notice.subscribe([this](const auto&) { refresh(); }, false);
    metricsWatch_ = model_.metrics.subscribe([this](const auto&) { refresh(); }, false);
    refresh();
}

void IslandNoticeViewModel::refresh() {
    const std::optional<IslandNotice>& notice = model_.notice.get();
    const bool newTranslation = notice &&
                                std::holds_alternative<IslandTranslation>(notice->content) &&
                                (!notice_ || notice_->id != notice->id);
    notice_ = notice;
    look_ = notice_ ? islandNoticeLook(*notice_, interfaceLocale()) : IslandNoticeLook{};
    const IslandMetrics& metrics = model_.metrics.get();
    atTop_ = metrics.edge == IslandEdge::top;
    edgeInset_ = notice_ ? islandNoticeEdgeInset(metrics, notice_->layout().kind) : 0;
    appIcon_ = QUrl();
    if (const auto* notification = notificationOf()) {
        const std::string icon =
            appNotificationIcon(notification->appURL, notification->icon, iconOf_);
        if (!icon.empty())
            appIcon_ = QUrl::fromLocalFile(ui::qtString(icon));
    }
    // A translation opens with the copied mark (the text went to the clipboard as it was posted),
    // which goes 2.5 s later.
    if (newTranslation)
        markCopiedFor(2.5);
    emit changed();
}

void IslandNoticeViewModel::send(const IslandNoticeAction& action) const {
    if (IslandNoticeRequests* notices = actions_.record().notices())
        notices->handle(action);
}

void IslandNoticeViewModel::tap() const {
    send({IslandNoticeAction::Tapped{}});
}

void IslandNoticeViewModel::hover(bool inside) const {
    send({IslandNoticeAction::Hovered{inside}});
}

void IslandNoticeViewModel::pressButton() const {
    if (look_.buttonAction)
        send(*look_.buttonAction);
}

void IslandNoticeViewModel::pressRoundButton() const {
    if (look_.roundButtonAction)
        send(*look_.roundButtonAction);
}

double IslandNoticeViewModel::countdownUntil() const {
    if (!look_.countdownUntil)
        return 0;
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   look_.countdownUntil->time_since_epoch())
                                   .count());
}

void IslandNoticeViewModel::dismiss() const {
    send({IslandNoticeAction::Dismiss{}});
}

void IslandNoticeViewModel::copyTranslation() {
    const IslandTranslation* shown = translationOf();
    if (!shown)
        return;
    send({IslandNoticeAction::CopyTranslation{shown->translation}});
    markCopiedFor(1.4);
}

void IslandNoticeViewModel::markCopiedFor(double seconds) {
    // A later mark replaces the earlier one's clearing, so the newest copy owns the mark.
    copied_ = true;
    emit copiedChanged();
    copiedReset_ = model_.scheduler().after(
        std::chrono::duration_cast<Duration>(std::chrono::duration<double>(seconds)), [this] {
            copied_ = false;
            emit copiedChanged();
        });
}

QColor IslandNoticeViewModel::symbolColor() const {
    switch (look_.symbolColour) {
        case IslandNoticeSymbolColour::white:
            return opaque(1, 1, 1);
        case IslandNoticeSymbolColour::microphoneRed:
            return opaque(1.0, 0.27, 0.23);
        case IslandNoticeSymbolColour::plain:
            return whiteAt(0.8);
        case IslandNoticeSymbolColour::translation:
            return opaque(0.8, 0.64, 1.0);
        case IslandNoticeSymbolColour::cleanup:
            return opaque(0.55, 0.93, 0.66);
        case IslandNoticeSymbolColour::edit:
            return opaque(1.0, 0.78, 0.45);
        case IslandNoticeSymbolColour::reminder:
            return opaque(0.3, 0.6, 1.0);
        case IslandNoticeSymbolColour::failure:
            return opaque(1.0, 0.45, 0.4);
    }
    return opaque(1, 1, 1);
}

QColor IslandNoticeViewModel::circleColor() const {
    if (look_.form == IslandNoticeForm::appNotification)
        return whiteAt(0.16);
    switch (look_.circle) {
        case IslandGlyphCircle::white:
            return opaque(1, 1, 1);
        case IslandGlyphCircle::green:
            return opaque(0.19, 0.82, 0.35);
        case IslandGlyphCircle::warningRed:
            return opaque(1.0, 0.35, 0.3);
        case IslandGlyphCircle::meetingGreen:
            return opaque(0.3, 0.85, 0.5);
    }
    return opaque(1, 1, 1);
}

const IslandLevel* IslandNoticeViewModel::levelOf() const {
    return notice_ ? std::get_if<IslandLevel>(&notice_->content) : nullptr;
}

const IslandAppNotification* IslandNoticeViewModel::notificationOf() const {
    return notice_ ? std::get_if<IslandAppNotification>(&notice_->content) : nullptr;
}

const IslandTranslation* IslandNoticeViewModel::translationOf() const {
    return notice_ ? std::get_if<IslandTranslation>(&notice_->content) : nullptr;
}

int IslandNoticeViewModel::litSegments() const {
    return levelOf() ? islandLevelLitSegments(levelOf()->value) : 0;
}

int IslandNoticeViewModel::segmentCount() const {
    return kIslandLevelSegments;
}

double IslandNoticeViewModel::level() const {
    // The bar fills from a number in 0...1: a level that is no number, or beyond, is kept in it.
    if (!levelOf() || !std::isfinite(levelOf()->value))
        return 0;
    return std::clamp(levelOf()->value, 0.0, 1.0);
}

QString IslandNoticeViewModel::levelNumber() const {
    return levelOf()
               ? ui::qtString(formatInteger(levelPercent(levelOf()->value), interfaceLocale()))
               : QString();
}

QString IslandNoticeViewModel::accessibleName() const {
    if (const IslandLevel* shown = levelOf())
        return ui::qtString(shown->kind.isBrightness() ? localized("IslandNoticeView", "Brightness")
                                                       : localized("IslandNoticeView", "Volume"));
    if (const IslandAppNotification* shown = notificationOf()) {
        if (shown->appName.empty())
            return ui::qtString(localized("IslandNoticeView", "Notifications"));
        return ui::qtString(fmt::format(
            fmt::runtime(localized("IslandNoticeView", "Notification from {}")), shown->appName));
    }
    if (translationOf())
        return ui::qtString(localized("IslandNoticeView", "Translation"));
    return title();
}

QString IslandNoticeViewModel::accessibleValue() const {
    if (const IslandLevel* shown = levelOf())
        return ui::qtString(formatPercent(levelPercent(shown->value), interfaceLocale()));
    if (const IslandAppNotification* shown = notificationOf()) {
        std::string joined;
        for (const std::string* part : {&shown->title, &shown->subtitle, &shown->body}) {
            if (part->empty())
                continue;
            if (!joined.empty())
                joined += ", ";
            joined += *part;
        }
        return ui::qtString(joined);
    }
    return detail();
}

QString IslandNoticeViewModel::title() const {
    if (const IslandAppNotification* shown = notificationOf())
        return ui::qtString(shown->title);
    return ui::qtString(look_.title);
}

QString IslandNoticeViewModel::notificationID() const {
    return notificationOf() ? ui::qtString(notificationOf()->id) : QString();
}

QString IslandNoticeViewModel::appName() const {
    return notificationOf() ? ui::qtString(notificationOf()->appName) : QString();
}

QString IslandNoticeViewModel::subtitle() const {
    return notificationOf() ? ui::qtString(notificationOf()->subtitle) : QString();
}

QString IslandNoticeViewModel::body() const {
    return notificationOf() ? ui::qtString(notificationOf()->body) : QString();
}

int IslandNoticeViewModel::bodyLines() const {
    return notificationOf() ? std::clamp(notificationOf()->bodyLines, 0, 2) : 0;
}

bool IslandNoticeViewModel::titleRightToLeft() const {
    return notificationOf() && isRightToLeftText(notificationOf()->title);
}

bool IslandNoticeViewModel::subtitleRightToLeft() const {
    return notificationOf() && isRightToLeftText(notificationOf()->subtitle);
}

bool IslandNoticeViewModel::bodyRightToLeft() const {
    return notificationOf() && isRightToLeftText(notificationOf()->body);
}

QString IslandNoticeViewModel::languageText() const {
    return translationOf() ? ui::qtString(translationOf()->language.label(interfaceLocale()))
                           : QString();
}

QString IslandNoticeViewModel::translation() const {
    return translationOf() ? ui::qtString(translationOf()->translation) : QString();
}

QString IslandNoticeViewModel::original() const {
    return translationOf() ? ui::qtString(translationOf()->original) : QString();
}

double IslandNoticeViewModel::translationHeight() const {
    return translationOf() ? translationOf()->translationHeight : 0;
}

double IslandNoticeViewModel::originalHeight() const {
    return translationOf() ? translationOf()->originalHeight : 0;
}

bool IslandNoticeViewModel::scrolls() const {
    return translationOf() && translationOf()->scrolls;
}

bool IslandNoticeViewModel::translationRightToLeft() const {
    return translationOf() &&
           QLocale(ui::qtString(translationOf()->language.code)).textDirection() == Qt::RightToLeft;
}

}  // namespace korvane

#include "moc_island_notice_view_model.cpp"
