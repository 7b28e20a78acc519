#pragma once

// IslandDisplaysWidgetModel: the Displays widget on Home over the display service: the displays
// that are on, each with its brightness (level, percentage, whether it can be set) for a slider,
// at most three of them on a medium tile, and on a small tile the one under the pointer (else the
// first). A slider asks the island's display actions for its level. Main thread; the service and
// the actions outlive it.

#include <QVariantList>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/observable.h"
#include "island/views/home/widgets/island_widget_face_model.h"

namespace korvane {

class DisplaysService;
class IslandActionsObject;

class IslandDisplaysWidgetModel : public IslandWidgetFaceModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the Home page's model")
    // Each {name, symbol, level (0 to 1), hasLevel, adjustable, percent ("—" unknown), sliderName},
    // the displays that are on in the service's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    // The row a small tile shows: the display under the pointer, else the first; -1 for none.
    Q_PROPERTY(int chosen READ chosen NOTIFY rowsChanged)

public:
    static constexpr int kMediumRows = 3;

    // `locale` gives the locale percentages are written in.
    IslandDisplaysWidgetModel(DisplaysService& displays, IslandActionsObject& actions,
                              std::function<std::string()> locale, QObject* parent = nullptr);
    ~IslandDisplaysWidgetModel() override;

    QVariantList rows() const { return rows_; }
    int chosen() const { return chosen_; }

    Q_INVOKABLE void setLevel(int row, double level);
    // Reads the displays and the pointer again (once a second while the widget shows).
    Q_INVOKABLE void refresh();

signals:
    void rowsChanged();

private:
    void rebuild();
    int chooseRow() const;

    DisplaysService& displays_;
    IslandActionsObject& actions_;
    std::function<std::string()> locale_;
    std::vector<std::uint32_t> ids_;
    std::vector<bool> adjustable_;
    QVariantList rows_;
    int chosen_ = -1;
    Subscription watch_;
};

}  // namespace korvane
