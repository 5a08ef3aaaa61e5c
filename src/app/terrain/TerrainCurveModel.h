#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "app/terrain/TerrainCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The dialog's preview of the curve: each row's elevation and volume as the main window will
// show them, and the flooded area between them, in the user's number format.
class TerrainCurveModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { ElevationColumn = 0, AreaColumn = 1, VolumeColumn = 2 };

    TerrainCurveModel(NumberSeparators format, QObject* parent);

    // Shows the curve's rows; null shows none.
    void setCurve(std::shared_ptr<const TerrainCurve> curve);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    NumberSeparators m_format;
    std::shared_ptr<const TerrainCurve> m_curve;
};

}  // namespace tavmeli
