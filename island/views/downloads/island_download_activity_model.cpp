#include "island/views/downloads/island_download_activity_model.h"

#include "core/format/format_locale.h"
#include "island/views/downloads/download_activity_texts.h"
#include "tools/downloads/downloads_service.h"

namespace korvane {
namespace {

std::string activityLocale() {
    return userFormatLocale();
}

}  // namespace

IslandDownloadActivityModel::IslandDownloadActivityModel(DownloadsService& downloads,
                                                         QObject* parent)
    : QObject(parent), downloads_(downloads) {
    const auto follow = [this](const auto&) { Q_EMIT changed(); };
    watches_.push_back(downloads_.activity.subscribe(follow));
    watches_.push_back(downloads_.hasNew.subscribe(follow));
    watches_.push_back(downloads_.glance.isOnRidud.subscribe(follow));
}

IslandDownloadActivityModel::~IslandDownloadActivityModel() = default;

bool IslandDownloadActivityModel::running() const {
    return downloads_.activity.get().count > 0;
}

double IslandDownloadActivityModel::fraction() const {
    return downloads_.activity.get().fraction.value_or(-1);
}

double IslandDownloadActivityModel::arc() const {
    const auto& fraction = downloads_.activity.get().fraction;
    return fraction ? downloadRingArc(*fraction) : 0;
}

QString IslandDownloadActivityModel::amountText() const {
    return QString::fromStdString(
        downloadStripAmountText(downloads_.activity.get(), activityLocale()));
}

QString IslandDownloadActivityModel::helpText() const {
    return QString::fromStdString(
        downloadsTabHelpText(downloads_.activity.get(), activityLocale()));
}

QString IslandDownloadActivityModel::accessibilityValue() const {
    return QString::fromStdString(downloadsTabAccessibilityValue(
        downloads_.activity.get(), downloads_.hasNew.get(), activityLocale()));
}

bool IslandDownloadActivityModel::hasNew() const {
    return downloads_.hasNew.get();
}

bool IslandDownloadActivityModel::onRidud() const {
    return downloads_.glance.isOnRidud.get();
}

double IslandDownloadActivityModel::stripRingDiameter(double stripHeight) const {
    return downloadStripRingDiameter(stripHeight);
}

double IslandDownloadActivityModel::arrowSize(double diameter) const {
    return downloadRingArrowSize(diameter);
}

}  // namespace korvane

#include "moc_island_download_activity_model.cpp"
