#pragma once

#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "import/DepthSlice.h"
#include "import/DepthSliceList.h"

namespace tavmeli {

// The import's depth slices as a read-only table model: one row per slice in report order, the
// columns "Initial Depth", "End Depth", "Cut Volume" and "Fill Volume", each cell the slice's
// text as cut from the report (8-bit text shown as Latin-1). The list is shared, not copied, and a
// cell's text is made only when a view asks for it.
class DepthSliceModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { InitialDepthColumn, EndDepthColumn, CutVolumeColumn, FillVolumeColumn };
    static constexpr int kColumns = 4;

    explicit DepthSliceModel(QObject* parent = nullptr);

    const DepthSliceList& slices() const { return *m_slices; }
    void replaceSlices(std::shared_ptr<const DepthSliceList> slices);
    void replaceSlices(const std::vector<DepthSlice>& slices);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    std::shared_ptr<const DepthSliceList> m_slices;  // never null
};

}  // namespace tavmeli
