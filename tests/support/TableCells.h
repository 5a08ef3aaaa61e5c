#pragma once

#include <QAbstractItemModel>
#include <QTableView>
#include <string>

namespace tavmeli::testing {

// A table's cell as it shows it: row 0 is the first row under the headers.
inline QString cellText(const QTableView& table, int row, int column) {
    return table.model()->index(row, column).data().toString();
}

inline std::string cellBytes(const QTableView& table, int row, int column) {
    return cellText(table, row, column).toLatin1().toStdString();
}

inline QString headerText(const QTableView& table, int column) {
    return table.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

inline int rowCount(const QTableView& table) {
    return table.model()->rowCount();
}

}  // namespace tavmeli::testing
