/*
 * Feeds a Qt table view from a vector of daily rows. setRows swaps in rows and number format
 * together, and data() turns a stored value into text each time the view asks, so no formatted
 * text is kept. Column numbers tie the parts together: the Column enum, the value list in data()
 * and the headings follow one order.
 */
#include "app/history/DailyValuesModel.h"

#include <QDate>
#include <array>
#include <optional>

#include "numbers/NumberText.h"

namespace tavmeli {

DailyValuesModel::DailyValuesModel(QObject* parent) : QAbstractTableModel(parent) {}

void DailyValuesModel::setRows(std::vector<DailyValueRow> rows, const NumberSeparators& format) {
    beginResetModel();
    // Both members change inside the reset, because attached views drop their indexes and ask for
    // every cell again once it ends.
    m_rows = std::move(rows);
    m_format = format;
    endResetModel();
}

int DailyValuesModel::rowCount(const QModelIndex& parent) const {
    // A table's cells have no children, so a valid parent gives zero here and in columnCount.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int DailyValuesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant DailyValuesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    if (role == Qt::TextAlignmentRole) {
        return QVariant::fromValue(index.column() == DateColumn
                                       ? Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)
                                       : Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    }
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
        return {};
    }
    const DailyValueRow& row = m_rows[static_cast<std::size_t>(index.row())];
    if (index.column() == DateColumn) {
        return QDate(row.date.year, row.date.month, row.date.day).toString(Qt::ISODate);
    }
    // Must stay in the order of Column: column 3 (MinColumn) picks minLevel. Slot 0 is null and is
    // never dereferenced, since the date column has returned above.
    const std::array<const std::optional<double>*, kColumnCount> values{
        nullptr, &row.level, &row.volume, &row.minLevel, &row.maxLevel, &row.change24h};
    const std::optional<double>& value = *values.at(static_cast<std::size_t>(index.column()));
    // A missing value gives an empty text, not a zero.
    return value ? QString::fromStdString(formatFixed3(*value, m_format)) : QString();
}

QVariant DailyValuesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    static const std::array<const char*, kColumnCount> headings{
        "Date", "Level", "Stored volume", "Lowest level", "Highest level", "Change in 24 h"};
    return section >= 0 && section < kColumnCount
               ? QVariant(QString::fromLatin1(headings.at(static_cast<std::size_t>(section))))
               : QVariant();
}

}  // namespace tavmeli
