#pragma once

#include <QLabel>

#include <optional>

#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The label beside the volume display box that tells how full the reservoir is at the volume
// shown: one decimal, the user's decimal sign ("45,2 %" under a decimal comma). Empty when there
// is no percent (the curve's last volume is no positive number, or the curve holds nothing).
class PercentFullLabel final : public QLabel {
    Q_OBJECT
  public:
    // Placed in the parent beside the volume display box.
    explicit PercentFullLabel(QWidget* parent);

    void showPercent(std::optional<double> percent, const NumberSeparators& format);
};

}  // namespace tavmeli
