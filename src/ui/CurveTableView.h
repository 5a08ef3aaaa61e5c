#pragma once

#include "ui/TextTableView.h"

namespace tavmeli {

class StorageCurveModel;

// The storage curve as a table: the model's headings over its elevation and volume columns. At
// every reset of the model the columns take their widths from the table's width again. A block of
// cells can be selected.
class CurveTableView final : public TextTableView {
    Q_OBJECT
  public:
    explicit CurveTableView(StorageCurveModel& model, QWidget* parent = nullptr);

  private:
    void applyColumnWidths();
};

}  // namespace tavmeli
