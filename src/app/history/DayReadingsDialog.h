#pragma once

#include <QDate>
#include <QDialog>
#include <vector>

#include "history/HistoryReading.h"
#include "numbers/NumberSeparators.h"

class QTableWidget;

namespace tavmeli {

// The readings of one local day, as a row of the daily table opens them: local time, level,
// stored volume, percent full, source, device status and quality.
class DayReadingsDialog final : public QDialog {
    Q_OBJECT
  public:
    DayReadingsDialog(QWidget* parent, const QDate& day,
                      const std::vector<HistoryReading>& readings, const NumberSeparators& format);

  private:
    QTableWidget* m_table = nullptr;
};

}  // namespace tavmeli
