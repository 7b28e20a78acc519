#pragma once

// A shortcut of the assistant panel's keyboard layer as QML reads it, in the assistant panel and
// in the island's meeting session panel alike: the action's stored name, its key sequence text
// (empty for none) and whether the action acts now.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QString>

namespace korvane {

struct AssistantPanelShortcutRow {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString action MEMBER action)
    Q_PROPERTY(QString sequence MEMBER sequence)
    Q_PROPERTY(bool enabled MEMBER enabled)

public:
    QString action{};
    QString sequence{};
    bool enabled = false;

    bool operator==(const AssistantPanelShortcutRow&) const = default;
};

}  // namespace korvane
