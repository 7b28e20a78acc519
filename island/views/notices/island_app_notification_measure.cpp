#include "island/views/notices/island_app_notification_measure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <algorithm>
#include <cmath>

#include "ui/text/view_sized_font.h"

namespace korvane {
namespace {

QFont cardFont(double size, QFont::Weight weight) {
    QFont font = ui::viewSizedFont(QGuiApplication::font(), size);
    font.setWeight(weight);
    return font;
}

}  // namespace

IslandAppNotification measuredAppNotification(IslandAppNotification notification) {
    const QFont title = cardFont(14, QFont::DemiBold);
    const QFont subtitle = cardFont(12.5, QFont::DemiBold);
    const QFont body = cardFont(12.5, QFont::Normal);
    const double bodyLine = std::ceil(QFontMetricsF(body).height());
    notification.bodyLines = 0;
    if (!notification.body.empty() && bodyLine > 0) {
        const QRectF wrapped = QFontMetricsF(body).boundingRect(
            QRectF(0, 0, kAppNotificationTextWidth, 1e6), Qt::TextWordWrap | Qt::AlignLeft,
            QString::fromStdString(notification.body));
        notification.bodyLines =
            std::clamp(static_cast<int>(std::lround(wrapped.height() / bodyLine)), 1, 2);
    }
    notification.contentHeight = appNotificationContentHeight(
        notification, {QFontMetricsF(title).height(), QFontMetricsF(subtitle).height(),
                       QFontMetricsF(body).height()});
    return notification;
}

}  // namespace korvane
