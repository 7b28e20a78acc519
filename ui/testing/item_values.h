#pragma once

// A table of what a view shows, read from its shown items, against the values the view is meant
// to have: each row says what it reads, reads it (placeIn, valueOf) and holds the value it should
// be. Numbers
// compare within a millionth; a motion (an animation's duration with its easing curve, motionOf)
// compares whole with the spring or curve it should move on (springMotion, easedMotion). A row
// whose item is missing reads an invalid value and fails. Test code only; main thread.

#include <gtest/gtest.h>

#include <QDebug>
#include <QEasingCurve>
#include <QObject>
#include <QQuickItem>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <cmath>
#include <cstddef>
#include <functional>
#include <vector>

#include "ui/motion/spring_easing.h"

namespace korvane::testing {

struct ItemValue {
    const char* what;
    std::function<QVariant()> read;
    QVariant expected;
};

// Where `item` stands in `in`; an empty rectangle when either is missing.
inline QRectF placeIn(const QQuickItem* item, const QQuickItem* in) {
    if (!item || !in)
        return {};
    return item->mapRectToItem(in, QRectF(0, 0, item->width(), item->height()));
}

// The gap after the `first`th shown child of `row` (of a column, downwards), laid out; -1 when
// there is no row or no child after it.
inline double gapAfter(QQuickItem* row, std::size_t first, Qt::Orientation along = Qt::Horizontal) {
    if (!row)
        return -1;
    row->ensurePolished();
    std::vector<QQuickItem*> shown;
    for (QQuickItem* child : row->childItems())
        if (child->isVisible() && child->width() > 0)
            shown.push_back(child);
    if (first + 1 >= shown.size())
        return -1;
    if (along == Qt::Vertical)
        return shown[first + 1]->y() - shown[first]->y() - shown[first]->height();
    return shown[first + 1]->x() - shown[first]->x() - shown[first]->width();
}

// `property` of `object`; invalid when there is no object.
inline QVariant valueOf(const QObject* object, const char* property) {
    return object ? object->property(property) : QVariant();
}

// How `animation` moves: its duration and its easing curve; invalid when there is none.
inline QVariant motionOf(const QObject* animation) {
    if (!animation)
        return {};
    return QVariantList{animation->property("duration"), animation->property("easing")};
}

// The motion of the spring of `response` seconds and `dampingFraction`.
inline QVariant springMotion(double response, double dampingFraction = 1) {
    return QVariantList{springMilliseconds(response, dampingFraction),
                        QVariant::fromValue(springEasingCurve(response, dampingFraction))};
}

// The motion of `milliseconds` along Qt's curve `curve`.
inline QVariant easedMotion(int milliseconds, QEasingCurve::Type curve) {
    return QVariantList{milliseconds, QVariant::fromValue(QEasingCurve(curve))};
}

inline bool sameValue(const QVariant& read, const QVariant& expected) {
    const auto numeric = [](const QVariant& value) {
        switch (value.typeId()) {
            case QMetaType::Int:
            case QMetaType::Double:
            case QMetaType::Float:
            case QMetaType::LongLong:
                return true;
            default:
                return false;
        }
    };
    if (numeric(read) && numeric(expected))
        return std::abs(read.toDouble() - expected.toDouble()) < 1e-6;
    if (read.typeId() == QMetaType::QVariantList && expected.typeId() == QMetaType::QVariantList) {
        const QVariantList left = read.toList();
        const QVariantList right = expected.toList();
        if (left.size() != right.size())
            return false;
        for (qsizetype i = 0; i < left.size(); ++i)
            if (!sameValue(left[i], right[i]))
                return false;
        return true;
    }
    return read == expected;
}

inline std::string describe(const QVariant& value) {
    QString text;
    QDebug(&text).nospace() << value;
    return text.toStdString();
}

inline void expectItemValues(const std::vector<ItemValue>& rows) {
    for (const ItemValue& row : rows) {
        const QVariant read = row.read();
        EXPECT_TRUE(sameValue(read, row.expected))
            << row.what << ": reads " << describe(read) << ", not " << describe(row.expected);
    }
}

}  // namespace korvane::testing
