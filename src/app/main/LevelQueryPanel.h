#pragma once

#include <QDate>
#include <QFrame>
#include <optional>

#include "app/session/LevelQueryService.h"

class QComboBox;
class QLineEdit;
class QLabel;
class QPushButton;

namespace tavmeli {

class LocaleInfo;
class PercentFullLabel;
class ProjectSession;

// The panel below the chart where the operator asks for the volume at a water level: the date
// and time entry, the level box with Get Volume (Enter in the level box asks too), the hidden
// result box, and the large level and volume display boxes with their units. Get Volume hands the
// typed level to the level query; the panel shows the session's answer as it comes (and emits
// volumeFound), or takes the answer on show away when there is none (queryRefused after a
// refused query). A level given as a number (the tide gauge's) shows in the level box. The
// display boxes change when a level is marked.
class LevelQueryPanel final : public QFrame {
    Q_OBJECT
  public:
    LevelQueryPanel(QWidget* parent, ProjectSession& session, LevelQueryService& levelQuery,
                    const LocaleInfo& locale);

    // Get Volume, the level box and the result box together.
    void setQueryEnabled(bool enabled);
    void showToday(QDate today);
    void showUnits(const QString& elevationUnit, const QString& volumeUnit);

    // The level box read with the locale-aware conversion and the volume interpolated there (0
    // when no row lies above it); nothing when the level is no number, lies below the first row
    // or the interpolation meets a cell that is no number.
    std::optional<LevelOnCurve> levelOnCurve();
    // The display boxes: the session's answer, its level as "0.000" and its volume, each shrunk
    // to fit, and the percent full at its volume on the curve as it is now.
    void showAnswer();
    // The same for a level and volume on the curve that no query answered.
    void showLevelOnCurve(const LevelOnCurve& marked);

  public Q_SLOTS:
    void queryVolume();

  Q_SIGNALS:
    void volumeFound(double level, double volume);
    void queryRefused();

  private:
    void buildDataEntry();
    void buildDisplayBoxes();
    // Follows the session's answer: the result box and volumeFound, or the answer taken away.
    void followAnswer();
    void clearAnswer();
    void showMarked(double level, double volume, std::optional<double> percent);
    // The reading's date and time as the Data Entry boxes hold them, "2011-05-21 14:30"; without
    // the time while its boxes are empty.
    QString readingTimeText() const;

    ProjectSession& m_session;
    LevelQueryService& m_levelQuery;
    const LocaleInfo& m_locale;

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
