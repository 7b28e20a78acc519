#include "island/views/microphone/island_microphone_strip_model.h"

#include "island/layout/tool_looks/island_microphone_strip_look.h"
#include "tools/system/microphone_service.h"

namespace korvane {

IslandMicrophoneStripModel::IslandMicrophoneStripModel(MicrophoneService& microphone, IconOf iconOf,
                                                       QObject* parent)
    : QObject(parent), microphone_(microphone), iconOf_(std::move(iconOf)) {
    apps_ = microphone_.listeningApps.subscribe(
        [this](const std::vector<MicrophoneService::ListeningApp>&) { follow(); });
    follow();
}

IslandMicrophoneStripModel::~IslandMicrophoneStripModel() = default;

void IslandMicrophoneStripModel::follow() {
    const auto& apps = microphone_.listeningApps.get();
    QUrl icon;
    if (!apps.empty() && iconOf_) {
        const std::string& program = apps.front().bundleID;
        auto found = icons_.find(program);
        if (found == icons_.end())
            found = icons_.emplace(program, iconOf_(program)).first;
        if (!found->second.empty())
            icon = QUrl::fromLocalFile(QString::fromStdString(found->second));
    }
    if (icon == appIcon_)
        return;
    appIcon_ = icon;
    emit appIconChanged();
}

double IslandMicrophoneStripModel::symbolSize(double height) const {
    return islandMicrophoneStripSizes(height).symbol;
}

double IslandMicrophoneStripModel::iconSize(double height) const {
    return islandMicrophoneStripSizes(height).icon;
}

void IslandMicrophoneStripModel::track(bool shown) {
    if (shown) {
        if (shown_++ == 0)
            tracking_ = microphone_.trackListeningApps();
    } else if (shown_ > 0 && --shown_ == 0) {
        tracking_.reset();
    }
}

}  // namespace korvane
