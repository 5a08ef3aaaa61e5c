#include "ui/CurveTableView.h"

#include "curve/CurveTableColumns.h"
#include "ui/StorageCurveModel.h"

namespace tavmeli {

CurveTableView::CurveTableView(StorageCurveModel& model, QWidget* parent) : TextTableView(parent) {
    setModel(&model);
    // A block of cells can be selected, so Copy can take more than one.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    // After the header has taken the model's new shape, which resets its sections' sizes.
    connect(&model, &QAbstractItemModel::modelReset, this, &CurveTableView::applyColumnWidths);
    applyColumnWidths();
}

void CurveTableView::applyColumnWidths() {
    const std::array<int, 2> widths = curveColumnWidths(widthTwips());
    setColumnWidthsTwips({widths[0], widths[1]});
}

}  // namespace tavmeli
