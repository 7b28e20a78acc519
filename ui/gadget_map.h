#pragma once

// gadgetMap: a gadget's properties (Q_GADGET, Q_PROPERTY) as a QVariantMap of their names, the
// rows a KeyedListModel takes (ui/keyed_list_model.h); gadgetMaps: the same for each gadget of a
// list, in order. A view reads a row's fields by the same names either way. Main thread.

#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

namespace korvane::ui {

template <class Gadget>
QVariantMap gadgetMap(const Gadget& gadget) {
    QVariantMap map;
    const QMetaObject& meta = Gadget::staticMetaObject;
    for (int index = 0; index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        map.insert(QString::fromLatin1(property.name()), property.readOnGadget(&gadget));
    }
    return map;
}

template <class Gadget>
QVariantList gadgetMaps(const QList<Gadget>& gadgets) {
    QVariantList maps;
    maps.reserve(gadgets.size());
    for (const Gadget& gadget : gadgets)
        maps.push_back(gadgetMap(gadget));
    return maps;
}

}  // namespace korvane::ui
