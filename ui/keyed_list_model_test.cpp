// The keyed list: each change brings the rows to the new list by removing, moving and inserting
// rows, so that a row whose key stays is the same row afterwards (a persistent index still finds
// it), never by a reset; a repeated key keeps its first row.

#include "ui/keyed_list_model.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QPersistentModelIndex>
#include <QSignalSpy>
#include <map>

#include "ui/testing/test_application.h"

namespace korvane {
namespace {

QVariantList keyedRows(const QStringList& keys, int version = 0) {
    QVariantList rows;
    for (const QString& key : keys)
        rows.append(QVariantMap{{"kind", key}, {"version", version}});
    return rows;
}

TEST(KeyedListModel, KeepsEachRowThatStaysWhileTheListChanges) {
    ui::testing::testApplication();
    struct Case {
        const char* name;
        QStringList before;
        QStringList after;
    };
    const Case cases[] = {
        {"reorder", {"a", "b", "c", "d"}, {"d", "b", "a", "c"}},
        {"removal", {"a", "b", "c", "d"}, {"a", "c"}},
        {"insertion", {"a", "b"}, {"x", "a", "y", "b", "z"}},
        {"all at once", {"a", "b", "c", "d"}, {"c", "e", "a"}},
        {"emptied", {"a", "b"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyedListModel model(QStringLiteral("kind"));
        QAbstractItemModelTester tester(&model,
                                        QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setRows(keyedRows(c.before));
        std::map<QString, QPersistentModelIndex> held;
        for (int i = 0; i < model.rowCount(); ++i)
            held[c.before[i]] = QPersistentModelIndex(model.index(i));
        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);

        model.setRows(keyedRows(c.after, 1));

        EXPECT_EQ(model.keys(), c.after);
        EXPECT_EQ(resets.count(), 0);
        for (const auto& [key, index] : held) {
            if (!c.after.contains(key)) {
                EXPECT_FALSE(index.isValid()) << key.toStdString();
                continue;
            }
            ASSERT_TRUE(index.isValid()) << key.toStdString();
            EXPECT_EQ(index.row(), c.after.indexOf(key)) << key.toStdString();
            const QVariantMap row = index.data(Qt::UserRole + 1).toMap();
            EXPECT_EQ(row["version"].toInt(), 1) << "the kept row carries the new data";
        }
    }
}

TEST(KeyedListModel, ReportsChangedDataOnlyForRowsThatChangedAndKeepsTheFirstOfARepeatedKey) {
    ui::testing::testApplication();
    KeyedListModel model(QStringLiteral("kind"));
    model.setRows(keyedRows({"a", "b", "c"}));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVariantList rows = keyedRows({"a", "b", "c"});
    rows[1] = QVariantMap{{"kind", "b"}, {"version", 7}};
    model.setRows(rows);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), 1);

    rows.append(QVariantMap{{"kind", "a"}, {"version", 9}});
    model.setRows(rows);
    EXPECT_EQ(model.keys(), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(model.data(model.index(0), Qt::UserRole + 1).toMap()["version"].toInt(), 0);
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "row");
}

}  // namespace
}  // namespace korvane
