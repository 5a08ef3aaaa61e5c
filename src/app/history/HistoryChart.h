#pragma once

#include <QChartView>
#include <QString>

#include "app/history/HistoryChartLines.h"

class QDateTimeAxis;
class QValueAxis;

namespace tavmeli {

// The History window's chart: the level on the left axis and the stored volume on the right over
// a date-time axis, each line in pieces that stop at a gap. The pieces of one line share its
// colour and its one entry in the legend.
class HistoryChart final : public QChartView {
    Q_OBJECT
  public:
    explicit HistoryChart(QWidget* parent = nullptr);

    static constexpr const char* kLevelName = "Level";
    static constexpr const char* kVolumeName = "Stored volume";

    // Shows the lines over the time from low to high (milliseconds since the epoch).
    void showLines(const HistoryChartLines& lines, double low, double high);
    void setUnits(const QString& elevationUnit, const QString& volumeUnit);
    // The pixel columns of the plot, for the reduction of the lines.
    int plotColumns() const;

  private:
    void makeAxes();
    void addPieces(const std::vector<std::vector<ChartPoint>>& pieces, const char* name,
                   const QColor& colour, QValueAxis* axis);

    QDateTimeAxis* m_timeAxis = nullptr;
    QValueAxis* m_levelAxis = nullptr;
    QValueAxis* m_volumeAxis = nullptr;
    QString m_levelTitle;
    QString m_volumeTitle;
};

}  // namespace tavmeli
