#include "island/views/system_monitor/island_system_monitor_page_model.h"

#include <QUrl>
#include <QVariantMap>
#include <utility>

#include "core/localized.h"
#include "core/time/clock.h"
#include "tools/apps/app_launcher_environment.h"
#include "tools/system_monitor/monitor_value_text.h"
#include "tools/system_monitor/process_monitor_app.h"
#include "tools/system_monitor/system_monitor_service.h"
#include "ui/text/qt_string.h"

namespace korvane {
namespace {

QString qtStringOrEmpty(const std::optional<std::string>& text) {
    return text ? QString::fromStdString(*text) : QString();
}

// An icon file as an image's source; "" for none.
QString iconURL(const std::string& file) {
    return file.empty() ? QString() : QUrl::fromLocalFile(QString::fromStdString(file)).toString();
}

}  // namespace

IslandSystemMonitorPageModel::IslandSystemMonitorPageModel(SystemMonitorService& service,
                                                           const Clock& clock, QObject* parent)
    : QObject(parent),
      service_(service),
      clock_(clock),
      appRowModel_(new KeyedListModel(QStringLiteral("id"), this)) {
    const auto refreshed = [this](const auto&) { refresh(); };
    watches_.push_back(service_.snapshot.subscribe(refreshed));
    watches_.push_back(service_.history.subscribe(refreshed));
    watches_.push_back(service_.ranking.subscribe([this](SystemRanking) { refresh(true); }));
    refresh();
}

IslandSystemMonitorPageModel::~IslandSystemMonitorPageModel() = default;

void IslandSystemMonitorPageModel::hold() {
    if (holders_++ == 0)
        run_ = service_.monitor();
    lookForProcessMonitor();
}

void IslandSystemMonitorPageModel::findProcessMonitorThrough(
    const AppLauncherEnvironment& launcher) {
    launcher_ = &launcher;
    lookForProcessMonitor();
}

void IslandSystemMonitorPageModel::lookForProcessMonitor() {
    if (!launcher_)
        return;
    const std::optional<InstalledApp> monitor = findProcessMonitor(*launcher_);
    const QString title =
        monitor ? QString::fromStdString(processMonitorButtonTitle(*monitor)) : QString();
    if (title == processMonitorTitle_)
        return;
    processMonitorTitle_ = title;
    emit processMonitorChanged();
}

void IslandSystemMonitorPageModel::openProcessMonitor() {
    if (launcher_)
        korvane::openProcessMonitor(*launcher_);
}

void IslandSystemMonitorPageModel::release() {
    if (holders_ > 0 && --holders_ == 0)
        run_.reset();
}

void IslandSystemMonitorPageModel::chooseRanking(int ranking) {
    if (ranking >= 0 && ranking < static_cast<int>(std::size(kAllSystemRankings)))
        service_.ranking.set(kAllSystemRankings[ranking]);
}

const SystemHistory& IslandSystemMonitorPageModel::history() const {
    return service_.history.get();
}

void IslandSystemMonitorPageModel::refresh(bool glide) {
    const std::optional<SystemSnapshot>& snapshot = service_.snapshot.get();
    cpu_ = cpuCard(snapshot);
    memory_ = memoryCard(snapshot);
    network_ = networkTile(snapshot ? snapshot->network : std::nullopt);
    disk_ = diskTile(snapshot ? snapshot->storage : std::nullopt,
                     snapshot ? snapshot->disk : std::nullopt);
    power_ =
        powerTile(service_.smoothedPower(), snapshot ? snapshot->fans : std::vector<FanReading>{});
    apps_ = topAppsCard(snapshot, service_.ranking.get(), clock_.now());
    if (std::exchange(rowsGlide_, glide) != glide)
        emit rowsGlideChanged();
    appRowModel_->setRows(appRows());
    coreLoads_.clear();
    coreKinds_.clear();
    if (snapshot && snapshot->cpu) {
        coreLoads_ = snapshot->cpu->cores;
        coreKinds_ = snapshot->cpu->kinds;
    }
    emit changed();
}

QString IslandSystemMonitorPageModel::cpuFigure() const {
    return cpu_.figure ? ui::qtString(*cpu_.figure) : QStringLiteral("\u2014");
}
QString IslandSystemMonitorPageModel::thermalTitle() const {
    return cpu_.thermal ? ui::qtString(cpu_.thermal->title) : QString();
}
int IslandSystemMonitorPageModel::thermalColour() const {
    return cpu_.thermal ? static_cast<int>(cpu_.thermal->colour) : -1;
}
QString IslandSystemMonitorPageModel::thermalSymbol() const {
    return cpu_.thermal ? ui::qtString(cpu_.thermal->symbol) : QString();
}
QString IslandSystemMonitorPageModel::thermalTooltip() const {
    return cpu_.thermal ? ui::qtString(cpu_.thermal->tooltip) : QString();
}

QList<qreal> IslandSystemMonitorPageModel::coreLoads() const {
    return QList<qreal>(coreLoads_.begin(), coreLoads_.end());
}

QList<int> IslandSystemMonitorPageModel::coreKinds() const {
    QList<int> kinds;
    for (const platform::CPUCoreKind kind : coreKinds_)
        kinds.push_back(static_cast<int>(kind));
    return kinds;
}

QString IslandSystemMonitorPageModel::gpuText() const {
    return cpu_.gpuText ? ui::qtString(*cpu_.gpuText) : QStringLiteral("\u2014");
}
QString IslandSystemMonitorPageModel::cpuAccessibleValue() const {
    return ui::qtString(cpu_.accessibleValue);
}
QString IslandSystemMonitorPageModel::memoryFigure() const {
    return memory_.figure ? ui::qtString(*memory_.figure) : QStringLiteral("\u2014");
}
QString IslandSystemMonitorPageModel::memoryOfText() const {
    return qtStringOrEmpty(memory_.ofText);
}
QString IslandSystemMonitorPageModel::pressureTitle() const {
    return memory_.pressure ? ui::qtString(memory_.pressure->title) : QString();
}
int IslandSystemMonitorPageModel::pressureColour() const {
    return memory_.pressure ? static_cast<int>(memory_.pressure->colour) : -1;
}
QString IslandSystemMonitorPageModel::pressureTooltip() const {
    return memory_.pressure ? ui::qtString(memory_.pressure->tooltip) : QString();
}

QList<qreal> IslandSystemMonitorPageModel::memoryParts() const {
    return QList<qreal>(memory_.parts.begin(), memory_.parts.end());
}

QString IslandSystemMonitorPageModel::memoryBarTooltip() const {
    return ui::qtString(memory_.barTooltip);
}

QVariantList IslandSystemMonitorPageModel::memoryLegend() const {
    const struct {
        const char* title;
        int swatch;
        const char* symbol;
    } items[] = {
        {localizable("IslandSystemMonitorPage", "Apps"), static_cast<int>(MonitorColour::appsBlue),
         ""},
        // What the kernel keeps for itself and what zswap holds compressed, named as Linux names
        // them.
        {localizable("IslandSystemMonitorPage", "Kernel"),
         static_cast<int>(MonitorColour::wiredOrange), ""},
        {localizable("IslandSystemMonitorPage", "Zswap"),
         static_cast<int>(MonitorColour::compressedGreen), ""},
        {localizable("IslandSystemMonitorPage", "Swap"), -1, "arrow.left.arrow.right"},
    };
    QVariantList legend;
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const auto& value = i < memory_.legend.size() ? memory_.legend[i] : std::nullopt;
        legend.push_back(QVariantMap{
            {QStringLiteral("title"),
             ui::qtString(localized("IslandSystemMonitorPage", items[i].title))},
            {QStringLiteral("value"), value ? ui::qtString(*value) : QStringLiteral("\u2014")},
            {QStringLiteral("swatch"), items[i].swatch},
            {QStringLiteral("symbol"), QString::fromLatin1(items[i].symbol)},
        });
    }
    return legend;
}

QString IslandSystemMonitorPageModel::memoryAccessibleValue() const {
    return ui::qtString(memory_.accessibleValue);
}
QString IslandSystemMonitorPageModel::received() const {
    return ui::qtString(network_.received);
}
QString IslandSystemMonitorPageModel::sent() const {
    return ui::qtString(network_.sent);
}
QString IslandSystemMonitorPageModel::networkTooltip() const {
    return ui::qtString(network_.tooltip);
}
QString IslandSystemMonitorPageModel::networkAccessibleValue() const {
    return ui::qtString(network_.accessibleValue);
}
QString IslandSystemMonitorPageModel::diskFree() const {
    return ui::qtString(disk_.freeText);
}
int IslandSystemMonitorPageModel::diskMeterColour() const {
    return static_cast<int>(disk_.meter);
}
QString IslandSystemMonitorPageModel::diskSummary() const {
    return ui::qtString(disk_.summary);
}
QString IslandSystemMonitorPageModel::powerDraw() const {
    return ui::qtString(power_.draw);
}
QString IslandSystemMonitorPageModel::fanSpeed() const {
    return ui::qtString(power_.fanSpeed);
}
QString IslandSystemMonitorPageModel::fansHelp() const {
    return ui::qtString(power_.fansHelp);
}
QString IslandSystemMonitorPageModel::powerAccessibleValue() const {
    return ui::qtString(power_.accessibleValue);
}

QVariantList IslandSystemMonitorPageModel::rankings() const {
    QVariantList segments;
    for (const SystemRanking ranking : apps_.rankings) {
        segments.push_back(QVariantMap{
            {QStringLiteral("title"), ui::qtString(systemRankingTitle(ranking))},
            {QStringLiteral("selected"), ranking == service_.ranking.get()},
            {QStringLiteral("ranking"), static_cast<int>(ranking)},
        });
    }
    return segments;
}

QVariantList IslandSystemMonitorPageModel::appRows() const {
    QVariantList rows;
    for (const TopAppRow& row : apps_.rows) {
        rows.push_back(QVariantMap{
            {QStringLiteral("id"), ui::qtString(row.id)},
            {QStringLiteral("name"), ui::qtString(row.name)},
            {QStringLiteral("dimmed"), row.systemProcesses},
            {QStringLiteral("instances"), ui::qtString(row.instances)},
            {QStringLiteral("value"), ui::qtString(row.value)},
            {QStringLiteral("help"), ui::qtString(row.help)},
            {QStringLiteral("share"), row.share},
            {QStringLiteral("symbol"), row.systemProcesses ? QStringLiteral("gearshape.2.fill")
                                                           : QStringLiteral("terminal.fill")},
            {QStringLiteral("icon"),
             iconURL(row.bundleURL ? service_.icon(*row.bundleURL) : std::string())},
        });
    }
    return rows;
}

QString IslandSystemMonitorPageModel::uptimeLine() const {
    return ui::qtString(apps_.uptimeLine);
}

}  // namespace korvane

#include "moc_island_system_monitor_page_model.cpp"
