#include "island/views/microphone/island_microphone_strip_model.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/format/format_locale.h"
#include "core/format/list_text.h"
#include "core/localized.h"
#include "island/layout/tool_looks/island_microphone_strip_look.h"
#include "tools/system/microphone_service.h"
#include "ui/text/qt_string.h"

namespace korvane {

IslandMicrophoneStripModel::IslandMicrophoneStripModel(MicrophoneService& microphone, IconOf iconOf,
                                                       QObject* parent, std::string locale)
    : QObject(parent),
      microphone_(microphone),
      iconOf_(std::move(iconOf)),
      locale_(std::move(locale)) {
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
    appIcon_ = icon;
    emit appIconChanged();
}

QString IslandMicrophoneStripModel::peekSubtitle() const {
    const auto& apps = microphone_.listeningApps.get();
    if (apps.empty())
        return ui::qtString(localized("IslandMicrophonePeek", "Every app hears silence"));
    if (apps.size() == 1) {
        return ui::qtString(fmt::format(
            fmt::runtime(localized("IslandMicrophonePeek", "{} hears silence")), apps.front().name));
    }
    // Those past the third are not named.
    std::vector<std::string> names;
    for (std::size_t i = 0; i < std::min<std::size_t>(apps.size(), 3); ++i)
        names.push_back(apps[i].name);
    const std::string list =
        conjunctionList(names, locale_.empty() ? userFormatLocale() : locale_);
    return ui::qtString(
        fmt::format(fmt::runtime(localized("IslandMicrophonePeek", "{} hear silence")), list));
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

#include "moc_island_microphone_strip_model.cpp"
