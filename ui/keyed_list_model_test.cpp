// The keyed list: each change brings the rows to the new list by removing, moving and inserting
// rows, so that a row whose key stays is the same row afterwards (a persistent index still finds
// it), never by a reset; a repeated key keeps its first row. A model that keeps leaving rows holds
// a removed row, marked, until its delegate says it has played its way out. Rows handed as keys
// with a maker are made as they are read, and made again on a change only once read.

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


QVariantMap rowOf(const KeyedListModel& model, const QString& key) {
    return model.data(model.index(static_cast<int>(model.keys().indexOf(key))), Qt::UserRole + 1)
        .toMap();
}

TEST(KeyedListModel, KeepsALeavingRowMarkedUntilItFinishesLeaving) {
    ui::testing::testApplication();
    KeyedListModel model(QStringLiteral("kind"), KeyedListModel::LeavingRows::kept);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(keyedRows({"a", "b", "c", "d"}));
    const QPersistentModelIndex b(model.index(1));
    QSignalSpy removals(&model, &QAbstractItemModel::rowsRemoved);

    model.setRows(keyedRows({"d", "a", "c"}, 1), {{"response", 0.25}});
    EXPECT_EQ(model.keys(), (QStringList{"d", "a", "c", "b"})) << "leaving rows come last";
    EXPECT_EQ(removals.count(), 0);
    ASSERT_TRUE(b.isValid()) << "the leaving row keeps its delegate";
    EXPECT_TRUE(model.isLeaving("b"));
    EXPECT_FALSE(model.isLeaving("a"));
    QVariantMap leaving = b.data(Qt::UserRole + 1).toMap();
    EXPECT_TRUE(leaving["leaving"].toBool());
    EXPECT_EQ(leaving["version"].toInt(), 0) << "it keeps its last data";
    EXPECT_DOUBLE_EQ(leaving["response"].toDouble(), 0.25);
    EXPECT_FALSE(rowOf(model, "a").contains("leaving"));

    // Later changes leave it as it went: its leaving fields are those of its own removal.
    model.setRows(keyedRows({"a", "c"}, 2), {{"response", 0.22}});
    EXPECT_EQ(model.keys(), (QStringList{"a", "c", "d", "b"}));
    EXPECT_DOUBLE_EQ(rowOf(model, "b")["response"].toDouble(), 0.25);
    EXPECT_DOUBLE_EQ(rowOf(model, "d")["response"].toDouble(), 0.22);

    model.finishLeaving("a");
    EXPECT_EQ(model.keys(), (QStringList{"a", "c", "d", "b"})) << "a row in the list stays";
    model.finishLeaving("b");
    EXPECT_EQ(model.keys(), (QStringList{"a", "c", "d"}));
    EXPECT_FALSE(b.isValid());
    EXPECT_FALSE(model.isLeaving("b"));

    // A leaving key that comes back is the same row, no longer leaving; finishing it then is
    // too late to drop it.
    const QPersistentModelIndex d(model.index(2));
    model.setRows(keyedRows({"d", "a", "c"}, 3));
    ASSERT_TRUE(d.isValid());
    EXPECT_EQ(d.row(), 0);
    EXPECT_FALSE(model.isLeaving("d"));
    EXPECT_FALSE(d.data(Qt::UserRole + 1).toMap().contains("leaving"));
    model.finishLeaving("d");
    EXPECT_EQ(model.keys(), (QStringList{"d", "a", "c"}));
}

// A delegate that answers at once (nothing to play) finishes its row while the rows change: the
// row goes once the change is done, and the model stays whole.
TEST(KeyedListModel, DropsARowFinishedWhileTheRowsChangeOnceTheyHave) {
    ui::testing::testApplication();
    KeyedListModel model(QStringLiteral("kind"), KeyedListModel::LeavingRows::kept);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setRows(keyedRows({"a", "b", "c"}));
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& at) {
        const QVariantMap row = at.data(Qt::UserRole + 1).toMap();
        if (row["leaving"].toBool())
            model.finishLeaving(row["kind"].toString());
    });

    model.setRows(keyedRows({"c", "x"}));
    EXPECT_EQ(model.keys(), (QStringList{"c", "x"}));
    EXPECT_FALSE(model.isLeaving("a"));
    EXPECT_FALSE(model.isLeaving("b"));
}

// Makes rows of a list of keys, counting the rows it made by key; `changed` keys carry
// `version`, the others 0.
struct CountingMaker {
    KeyedListModel::RowMaker over(QStringList keys, int version = 0, QStringList changed = {}) {
        return [this, keys, version, changed](int index) {
            const QString& key = keys[index];
            ++made[key];
            return QVariantMap{{"kind", key}, {"version", changed.contains(key) ? version : 0}};
        };
    }
    std::map<QString, int> made;
};

int versionAt(const KeyedListModel& model, int row) {
    return model.data(model.index(row), Qt::UserRole + 1).toMap()["version"].toInt();
}

TEST(KeyedListModel, RowsOfAMakerAreMadeAsTheyAreReadAndMadeAgainOnlyOnceRead) {
    ui::testing::testApplication();
    KeyedListModel model(QStringLiteral("kind"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CountingMaker maker;
    QSignalSpy insertions(&model, &QAbstractItemModel::rowsInserted);
    const QStringList first{"a", "b", "c", "d", "e"};
    model.setKeyedRows(first, maker.over(first));
    EXPECT_EQ(model.keys(), first);
    EXPECT_EQ(insertions.count(), 1) << "a first list arrives in one insertion";
    EXPECT_TRUE(maker.made.empty()) << "no row is made before it is read";

    EXPECT_EQ(rowOf(model, "b")["kind"].toString(), "b");
    EXPECT_EQ(rowOf(model, "d")["kind"].toString(), "d");
    (void)rowOf(model, "b");
    EXPECT_EQ(maker.made, (std::map<QString, int>{{"b", 1}, {"d", 1}})) << "a row is made once";

    const QPersistentModelIndex b(model.index(1));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const QStringList second{"e", "d", "a", "b", "x"};
    model.setKeyedRows(second, maker.over(second, 1, {"b", "e"}));
    EXPECT_EQ(model.keys(), second);
    EXPECT_EQ(maker.made, (std::map<QString, int>{{"b", 2}, {"d", 2}}))
        << "only the rows read before are made again";
    ASSERT_EQ(changes.count(), 1) << "only the read row whose data changed is reported";
    EXPECT_EQ(changes[0][0].value<QModelIndex>().row(), 3);
    ASSERT_TRUE(b.isValid());
    EXPECT_EQ(b.row(), 3);
    EXPECT_EQ(versionAt(model, 3), 1);
    EXPECT_EQ(versionAt(model, 0), 1) << "a row read for the first time is made as it is now";
    EXPECT_EQ(versionAt(model, 2), 0);
}

TEST(KeyedListModel, AReadRowOfAMakerLeavesMarkedAndARowNeverReadGoesAtOnce) {
    ui::testing::testApplication();
    KeyedListModel model(QStringLiteral("kind"), KeyedListModel::LeavingRows::kept);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    CountingMaker maker;
    const QStringList first{"a", "b", "c"};
    model.setKeyedRows(first, maker.over(first));
    (void)rowOf(model, "a");

    const QStringList second{"c"};
    model.setKeyedRows(second, maker.over(second), {{"response", 0.25}});
    EXPECT_EQ(model.keys(), (QStringList{"c", "a"}));
    EXPECT_TRUE(model.isLeaving("a"));
    const QVariantMap leaving = rowOf(model, "a");
    EXPECT_TRUE(leaving["leaving"].toBool());
    EXPECT_DOUBLE_EQ(leaving["response"].toDouble(), 0.25);
    EXPECT_EQ(maker.made["a"], 1) << "a leaving row keeps the data it was read with";
    model.finishLeaving("a");
    EXPECT_EQ(model.keys(), second);
}

}  // namespace
}  // namespace korvane
