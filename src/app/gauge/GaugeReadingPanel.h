#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QGroupBox>
#include <optional>
#include <string_view>

#include "app/gauge/GaugeLog.h"
#include "app/gauge/GaugeReadingAnswer.h"
#include "gauge/GaugeLineSplitter.h"
#include "query/CurveElevationIndex.h"
#include "session/VolumeAnswer.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tavmeli {

class Application;
class LevelQueryService;
class ProjectSession;

// The capture window's decoded reading: every line the gauge sends is decoded, and the last
// accepted reading is shown with its reduced level, the stored volume and percent full on the
// curve open in the main window, the device status and the count of refused lines. "Use this
// level" asks the main window for the volume at the reduced level; "Follow the gauge" does so for
// every reading on the curve, at most once a second. "Log to file…" appends every line to a CSV
// file. The boxes follow curve changes and new reduced depth values at once.
class GaugeReadingPanel final : public QGroupBox {
    Q_OBJECT
  public:
    GaugeReadingPanel(QWidget* parent, Application& app);
    ~GaugeReadingPanel() override;

    static constexpr int kFollowIntervalMs = 1000;

    // One read of the port, one character per byte, exactly as it arrived.
    void takeRead(const QString& read);
    // Marks in the log that the port went away or came back; a line begun before is dropped.
    void markPortLost();
    void markPortRegained();
    // Counts refused lines from zero again.
    void startCounting();

    bool isLogging() const;
    // The widget that Tab reaches last.
    QWidget* lastInTabOrder() const;

  public Q_SLOTS:
    void useLevel();
    void chooseLogFile();

  private:
    void buildBoxes();
    void buildButtons();
    void takeLine(std::string_view line, bool tooLong);
    // Works the last reading out again (curve, values) and shows it.
    void answerAgain();
    void showAnswer();
    void followGauge();
    void askLevel(AnswerSource source);
    // Hands the accepted reading to the history, when the program keeps one.
    void recordInHistory();
    void appendToLog(const GaugeLogRow& row);

    Application& m_app;
    ProjectSession& m_session;
    LevelQueryService& m_levelQuery;
    GaugeLineSplitter m_splitter;
    CurveElevationIndex m_curveElevations;
    std::optional<GaugeLine> m_lastLine;
    QDateTime m_lastReceived;
    std::optional<GaugeReadingAnswer> m_answer;
    int m_rejected = 0;
    GaugeLog m_log;
    QElapsedTimer m_sinceFollow;
    QTimer* m_followTimer = nullptr;

    QLineEdit* m_readingBox = nullptr;
    QLineEdit* m_timeBox = nullptr;
    QLineEdit* m_levelBox = nullptr;
    QLineEdit* m_volumeBox = nullptr;
    QLineEdit* m_percentBox = nullptr;
    QLineEdit* m_statusBox = nullptr;
    QLineEdit* m_rejectedBox = nullptr;
    QPushButton* m_useLevelButton = nullptr;
    QCheckBox* m_followCheck = nullptr;
    QPushButton* m_logButton = nullptr;
    QLabel* m_logFileLabel = nullptr;
};

}  // namespace tavmeli
