#pragma once

// IslandDisplaysPageModel: what the island's Displays page (IslandDisplaysPage) shows of the
// display service: one row per display in the service's order, with its name, its row text, its
// symbol and, where its brightness can be set, the level and its percentage. Moving a row's
// slider asks the island's display actions for that level. Main thread; the service and the
// actions object outlive the model.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <functional>
#include <string>

#include "core/observable.h"

namespace korvane {

class DisplaysService;
class IslandActionsObject;
struct DisplayEntry;

class IslandDisplaysPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the island's content view model and the pictures of the views")
    // Each {name, detail, symbol, adjustable, level (0 to 1), percent, sliderName}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)

public:
    // `locale` gives the locale percentages are written in ("de_CH").
    IslandDisplaysPageModel(DisplaysService& displays, IslandActionsObject& actions,
                            std::function<std::string()> locale, QObject* parent = nullptr);
    ~IslandDisplaysPageModel() override;

    QVariantList rows() const { return rows_; }
    bool empty() const { return rows_.isEmpty(); }

    // Sets the brightness of the display of row `row` to `level`; nothing for a row without a
    // control.
    Q_INVOKABLE void setLevel(int row, double level);

Q_SIGNALS:
    void changed();

private:
    void refresh(const std::vector<DisplayEntry>& displays);

    IslandActionsObject& actions_;
    std::function<std::string()> locale_;
    std::vector<std::uint32_t> ids_;
    std::vector<bool> adjustable_;
    QVariantList rows_;
    Subscription watch_;
};

}  // namespace korvane
