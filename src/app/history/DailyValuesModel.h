#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "history/DailyValues.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The daily table of the History window: date, level and stored volume at the daily hour, the
// day's lowest and highest level and the change of volume over 24 hours; numbers with three
// decimals in the user's decimal sign, empty cells where there is no value.
class DailyValuesModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { DateColumn, LevelColumn, VolumeColumn, MinColumn, MaxColumn, ChangeColumn };
    static constexpr int kColumnCount = 6;

    explicit DailyValuesModel(QObject* parent = nullptr);

    void setRows(std::vector<DailyValueRow> rows, const NumberSeparators& format);
    const std::vector<DailyValueRow>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    std::vector<DailyValueRow> m_rows;
    NumberSeparators m_format;
};

}  // namespace tavmeli
