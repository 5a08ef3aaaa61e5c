#pragma once

#include <QDate>
#include <QFrame>
#include <optional>

#include "query/CurveElevationIndex.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace tavmeli {

class Application;
class PercentFullLabel;
class StorageCurveModel;

// A level read from the level box, with the storage curve's volume at it.
struct LevelOnCurve {
    double level = 0.0;
    double volume = 0.0;
};

// The panel below the chart where the operator asks for the volume at a water level: the date
// and time entry, the level box with Get Volume (Enter in the level box asks too), the hidden
// result box, and the large level and volume display boxes with their units. A query that finds
// a volume writes it into the result box and emits volumeFound; a refused one tells the operator
// why, clears the answer and emits queryRefused. The display boxes change when a level is marked
// and are cleared with the answer.
class LevelQueryPanel final : public QFrame {
    Q_OBJECT
  public:
    // The model holds the curve the query reads; it is kept by reference.
    LevelQueryPanel(QWidget* parent, Application& app, const StorageCurveModel& curve);

    QString levelText() const;
    QString volumeText() const;
    // Get Volume, the level box and the result box together.
    void setQueryEnabled(bool enabled);
    void showToday(QDate today);
    void showUnits(const QString& elevationUnit, const QString& volumeUnit);
    // Reads the curve's elevations now, so that the first answer comes as quickly as the others.
    void readCurveElevations();

    // The level box read with the locale-aware conversion and the volume interpolated there (0
    // when no row lies above it); nothing when the level is no number, lies below the first row
    // or the interpolation meets a cell that is no number.
    std::optional<LevelOnCurve> levelOnCurve();
    // The level of the last query that found a volume, with the volume there on the curve as it
    // is now; nothing after a refused query. The level bars are redrawn there on a resize.
    std::optional<LevelOnCurve> answeredLevelOnCurve();
    // The display boxes: the level as "0.000" and the result box's volume, each shrunk to fit.
    void showMarkedLevel(double level);
    // Takes the last answer away: the result box, the display boxes and the percent full are
    // emptied, so no volume of another curve, or of a refused level, is left on show.
    void clearAnswer();
    // The reading's date and time as the Data Entry boxes hold them, "2011-05-21 14:30"; without
    // the time while its boxes are empty.
    QString readingTimeText() const;

    // Puts the level into the level box and runs Get Volume; false, with nothing changed, while
    // the query is off.
    bool queryLevel(const QString& levelText);

  public Q_SLOTS:
    void queryVolume();

  Q_SIGNALS:
    void volumeFound(double level, double volume);
    void queryRefused();

  private:
    void buildDataEntry();
    void buildDisplayBoxes();

    Application& m_app;
    const StorageCurveModel& m_curve;
    CurveElevationIndex m_curveElevations;
    std::optional<double> m_answeredLevel;

    QComboBox* m_year = nullptr;
    QComboBox* m_month = nullptr;
    QComboBox* m_day = nullptr;
    QLineEdit* m_hour = nullptr;
    QLineEdit* m_minute = nullptr;
    QLineEdit* m_levelEdit = nullptr;
    QLineEdit* m_volumeResult = nullptr;
    QPushButton* m_getVolumeButton = nullptr;
    QLineEdit* m_levelDisplay = nullptr;
    QLineEdit* m_volumeDisplay = nullptr;
    QLabel* m_levelUnitLabel = nullptr;
    QLabel* m_volumeUnitLabel = nullptr;
    PercentFullLabel* m_percentFull = nullptr;
};

}  // namespace tavmeli
