#pragma once

// IslandSystemMonitorPageModel: what the island's System page (IslandSystemMonitorPage) shows of
// the system monitor: the CPU and memory cards, the network, disk and power tiles and the top
// applications (system_monitor_cards.h), redrawn whenever the service publishes. The machine is
// read only while a page holds the model (`hold()` as the page appears, `release()` as it goes;
// two pages cross-fading share one run). The ranking picker sets the service's ranking. Main
// thread; the service and clock outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>

#include "core/observable.h"
#include "island/views/system_monitor/system_monitor_cards.h"
#include "tools/system_monitor/system_history.h"
#include "ui/keyed_list_model.h"

namespace korvane {

class Clock;
class SystemMonitorService;
struct AppLauncherEnvironment;

class IslandSystemMonitorPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model and the pictures of the views")
    // CPU card.
    Q_PROPERTY(QString cpuFigure READ cpuFigure NOTIFY changed)
    Q_PROPERTY(bool cpuFigureShown READ cpuFigureShown NOTIFY changed)
    Q_PROPERTY(bool thermalShown READ thermalShown NOTIFY changed)
    Q_PROPERTY(QString thermalTitle READ thermalTitle NOTIFY changed)
    Q_PROPERTY(int thermalColour READ thermalColour NOTIFY changed)
    Q_PROPERTY(QString thermalSymbol READ thermalSymbol NOTIFY changed)
    Q_PROPERTY(QString thermalTooltip READ thermalTooltip NOTIFY changed)
    Q_PROPERTY(QList<qreal> coreLoads READ coreLoads NOTIFY changed)
    Q_PROPERTY(QList<int> coreKinds READ coreKinds NOTIFY changed)
    Q_PROPERTY(bool gpuShown READ gpuShown NOTIFY changed)
    Q_PROPERTY(qreal gpuFraction READ gpuFraction NOTIFY changed)
    Q_PROPERTY(QString gpuText READ gpuText NOTIFY changed)
    Q_PROPERTY(QString cpuAccessibleValue READ cpuAccessibleValue NOTIFY changed)
    // Memory card.
    Q_PROPERTY(QString memoryFigure READ memoryFigure NOTIFY changed)
    Q_PROPERTY(bool memoryFigureShown READ memoryFigureShown NOTIFY changed)
    Q_PROPERTY(QString memoryOfText READ memoryOfText NOTIFY changed)
    Q_PROPERTY(bool pressureShown READ pressureShown NOTIFY changed)
    Q_PROPERTY(QString pressureTitle READ pressureTitle NOTIFY changed)
    Q_PROPERTY(int pressureColour READ pressureColour NOTIFY changed)
    Q_PROPERTY(QString pressureTooltip READ pressureTooltip NOTIFY changed)
    Q_PROPERTY(qreal memoryTotal READ memoryTotal NOTIFY changed)
    Q_PROPERTY(QList<qreal> memoryParts READ memoryParts NOTIFY changed)
    Q_PROPERTY(QString memoryBarTooltip READ memoryBarTooltip NOTIFY changed)
    // Each {title, value, swatch (a colour role, or -1 for none), symbol}. Colour roles are
    // MonitorColour's, which IslandMonitorLook.colour() draws.
    Q_PROPERTY(QVariantList memoryLegend READ memoryLegend NOTIFY changed)
    Q_PROPERTY(QString memoryAccessibleValue READ memoryAccessibleValue NOTIFY changed)
    // Tiles.
    Q_PROPERTY(QString received READ received NOTIFY changed)
    Q_PROPERTY(QString sent READ sent NOTIFY changed)
    Q_PROPERTY(QString networkTooltip READ networkTooltip NOTIFY changed)
    Q_PROPERTY(QString networkAccessibleValue READ networkAccessibleValue NOTIFY changed)
    Q_PROPERTY(QString diskFree READ diskFree NOTIFY changed)
    Q_PROPERTY(bool diskAlmostFull READ diskAlmostFull NOTIFY changed)
    Q_PROPERTY(bool diskMeterFilled READ diskMeterFilled NOTIFY changed)
    Q_PROPERTY(qreal diskFraction READ diskFraction NOTIFY changed)
    Q_PROPERTY(int diskMeterColour READ diskMeterColour NOTIFY changed)
    Q_PROPERTY(QString diskSummary READ diskSummary NOTIFY changed)
    Q_PROPERTY(QString powerDraw READ powerDraw NOTIFY changed)
    Q_PROPERTY(bool fansShown READ fansShown NOTIFY changed)
    Q_PROPERTY(bool fansSpinning READ fansSpinning NOTIFY changed)
    Q_PROPERTY(QString fanSpeed READ fanSpeed NOTIFY changed)
    Q_PROPERTY(QString fansHelp READ fansHelp NOTIFY changed)
    Q_PROPERTY(QString powerAccessibleValue READ powerAccessibleValue NOTIFY changed)
    // Top applications: the picker's segments, each {title, selected, ranking}; the rows, each
    // {id, name, dimmed, instances, value, help, share, symbol, icon} (icon: the application's
    // icon file's URL, "" for none, which shows the symbol); "Measuring…" while none. The keyed
    // rows keep their delegates as they move to a new order; `rowsGlide` says that the order
    // changed with the picker's choice, which the rows follow on its spring (a new reading
    // moves them at once).
    Q_PROPERTY(QVariantList rankings READ rankings NOTIFY changed)
    Q_PROPERTY(QVariantList appRows READ appRows NOTIFY changed)
    Q_PROPERTY(korvane::KeyedListModel* appRowModel READ appRowModel CONSTANT)
    Q_PROPERTY(bool rowsGlide READ rowsGlide NOTIFY rowsGlideChanged)
    Q_PROPERTY(bool measuring READ measuring NOTIFY changed)
    Q_PROPERTY(QString uptimeLine READ uptimeLine NOTIFY changed)
    // The button that opens the desktop's process monitor: "Open System Monitor"; absent without
    // one (or without the app launcher).
    Q_PROPERTY(bool processMonitorShown READ processMonitorShown NOTIFY processMonitorChanged)
    Q_PROPERTY(QString processMonitorTitle READ processMonitorTitle NOTIFY processMonitorChanged)

public:
    IslandSystemMonitorPageModel(SystemMonitorService& service, const Clock& clock,
                                 QObject* parent = nullptr);
    ~IslandSystemMonitorPageModel() override;

    // The page holds a run of the monitor while it shows.
    Q_INVOKABLE void hold();
    Q_INVOKABLE void release();
    // The picker's segment: 0 CPU, 1 Memory, 2 Energy.
    Q_INVOKABLE void chooseRanking(int ranking);
    // Looks for the desktop's process monitor through `launcher` (which outlives the model) now
    // and each time the page appears.
    void findProcessMonitorThrough(const AppLauncherEnvironment& launcher);
    Q_INVOKABLE void openProcessMonitor();
    bool processMonitorShown() const { return !processMonitorTitle_.isEmpty(); }
    QString processMonitorTitle() const { return processMonitorTitle_; }

    const SystemHistory& history() const;

    QString cpuFigure() const;
    bool cpuFigureShown() const { return cpu_.figure.has_value(); }
    bool thermalShown() const { return cpu_.thermal.has_value(); }
    QString thermalTitle() const;
    int thermalColour() const;
    QString thermalSymbol() const;
    QString thermalTooltip() const;
    QList<qreal> coreLoads() const;
    QList<int> coreKinds() const;
    bool gpuShown() const { return cpu_.gpuFraction.has_value(); }
    qreal gpuFraction() const { return cpu_.gpuFraction.value_or(0); }
    QString gpuText() const;
    QString cpuAccessibleValue() const;
    QString memoryFigure() const;
    bool memoryFigureShown() const { return memory_.figure.has_value(); }
    QString memoryOfText() const;
    bool pressureShown() const { return memory_.pressure.has_value(); }
    QString pressureTitle() const;
    int pressureColour() const;
    QString pressureTooltip() const;
    qreal memoryTotal() const { return memory_.total; }
    QList<qreal> memoryParts() const;
    QString memoryBarTooltip() const;
    QVariantList memoryLegend() const;
    QString memoryAccessibleValue() const;
    QString received() const;
    QString sent() const;
    QString networkTooltip() const;
    QString networkAccessibleValue() const;
    QString diskFree() const;
    bool diskAlmostFull() const { return disk_.almostFull; }
    bool diskMeterFilled() const { return disk_.fraction.has_value(); }
    qreal diskFraction() const { return disk_.fraction.value_or(0); }
    int diskMeterColour() const;
    QString diskSummary() const;
    QString powerDraw() const;
    bool fansShown() const { return power_.fansShown; }
    bool fansSpinning() const { return power_.fansSpinning; }
    QString fanSpeed() const;
    QString fansHelp() const;
    QString powerAccessibleValue() const;
    QVariantList rankings() const;
    QVariantList appRows() const;
    KeyedListModel* appRowModel() const { return appRowModel_; }
    bool rowsGlide() const { return rowsGlide_; }
    bool measuring() const { return apps_.rows.empty(); }
    QString uptimeLine() const;

signals:
    void changed();
    void processMonitorChanged();
    // Told before the rows move, so that they move as it says.
    void rowsGlideChanged();

private:
    // `glide`: the rows follow the picker's choice (else a reading).
    void refresh(bool glide = false);

    void lookForProcessMonitor();

    SystemMonitorService& service_;
    const Clock& clock_;
    const AppLauncherEnvironment* launcher_ = nullptr;
    QString processMonitorTitle_;
    std::vector<Subscription> watches_;
    Subscription run_;
    int holders_ = 0;
    CpuCard cpu_;
    MemoryCard memory_;
    NetworkTile network_;
    DiskTile disk_;
    PowerTile power_;
    TopAppsCard apps_;
    KeyedListModel* appRowModel_;
    bool rowsGlide_ = false;
    std::vector<double> coreLoads_;
    std::vector<platform::CPUCoreKind> coreKinds_;
};

}  // namespace korvane
