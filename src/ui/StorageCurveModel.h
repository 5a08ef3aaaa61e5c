#pragma once

#include <QAbstractTableModel>
#include <memory>

#include "curve/StorageCurve.h"

namespace tavmeli {

// The storage curve as a Qt table model, the one source both the curve table and the chart read:
// column 0 the elevation, column 1 the cumulative volume, each cell the row's text as read
// (8-bit text shown as Latin-1), the headers the curve's headings ("Elevation" and "Cumulative
// Volume" for a project's curve). Replacing the curve
// resets the model, so every view follows at once.
// The model's curve always has its rows shared, so that work on another thread takes a snapshot
// of it at no cost and reads it while the model goes on to other curves.
class StorageCurveModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { ElevationColumn = 0, VolumeColumn = 1 };

    explicit StorageCurveModel(QObject* parent = nullptr);

    const StorageCurve& curve() const { return m_curve; }
    // The curve as it stands, for work on another thread: it never changes, whatever becomes
    // of the model's curve meanwhile.
    std::shared_ptr<const StorageCurve> snapshot() const;
    void replaceCurve(StorageCurve curve);
    // Has the curve keep its numbers as the format reads them, unless it kept them already, so
    // that the chart, the query and the curve check read no cell again. Nothing a view shows
    // changes, so the model is not reset.
    void keepNumbers(const NumberSeparators& format);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    StorageCurve m_curve;
};

}  // namespace tavmeli
