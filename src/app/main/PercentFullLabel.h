#pragma once

#include <QLabel>

#include "curve/StorageCurve.h"
#include "numbers/NumberSeparators.h"

namespace tavmeli {

// The label beside the volume display box that tells how full the reservoir is at the volume
// shown: that volume over the curve's last volume, one decimal, the user's decimal sign
// ("45,2 %" under a decimal comma). Empty when either is no number or the curve holds nothing.
class PercentFullLabel final : public QLabel {
    Q_OBJECT
  public:
    // Placed in the parent beside the volume display box.
    explicit PercentFullLabel(QWidget* parent);

    void showVolume(const QString& volumeText, const StorageCurve& curve,
                    const NumberSeparators& format);
};

}  // namespace tavmeli
