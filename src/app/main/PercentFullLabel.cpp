#include "app/main/PercentFullLabel.h"

#include "query/PercentFull.h"
#include "ui/AppFont.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

// To the right of the volume display box, above its unit.
constexpr TwipsRect kPercentFullLabel{12600, 1560, 1215, 240};

}  // namespace

PercentFullLabel::PercentFullLabel(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("percentFullLabel"));
    setAccessibleName(QStringLiteral("Percent full"));
    setToolTip(QStringLiteral("The volume as a share of the curve's last volume"));
    setFont(appFont(8.25, true));
    setGeometryTwips(*this, kPercentFullLabel);
    // Its place is fixed; with its size fixed too, a new percent does not ask the panel for a new
    // layout on every answer.
    setFixedSize(size());
}

void PercentFullLabel::showPercent(std::optional<double> percent, const NumberSeparators& format) {
    if (!percent) {
        clear();
        return;
    }
    setText(QString::fromStdString(formatPercent(*percent, format)));
}

}  // namespace tavmeli
