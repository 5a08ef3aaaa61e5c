#pragma once

#include <QMainWindow>
#include <memory>

#include "app/ManagedWindow.h"
#include "app/history/HistoryData.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QModelIndex;
class QTableView;
class QTimeEdit;
class QTimer;

namespace tavmeli {

class BackgroundJob;
class DailyValuesModel;
class HistoryChart;
class HistoryRecording;

// Tools › History…: the readings kept in the history store for a reservoir and a period, as a
// chart of level and stored volume over time and a table of daily values below it; a row opened
// (double-click, Enter) lists that day's readings. The store is read in the background and
// polled once a second, so readings another program adds (a recorder) appear as they come.
// File › Export › History as CSV… writes the period shown.
class HistoryWindow final : public ManagedWindow<QMainWindow> {
    Q_OBJECT
  public:
    HistoryWindow(Application& app, HistoryRecording& history);
    ~HistoryWindow() override;

    static constexpr int kPollIntervalMs = 1000;

  public Q_SLOTS:
    // Asks for a file and writes the readings of the period shown to it.
    void exportCsv();
    // Reads the reservoir and period chosen from the store again.
    void reload();

  protected:
    void onOpened() override;
    void onClosing() override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void buildMenus();
    QWidget* buildChoices();
    void buildTable();
    void show(std::shared_ptr<const HistoryData> data);
    void poll();
    void drawChart();
    void openDay(const QModelIndex& index);
    void setStatus(const QString& text);
    HistoryPeriod period() const;
    HistoryRequest request() const;

    HistoryRecording& m_history;
    std::shared_ptr<const HistoryData> m_data;
    int m_drawnColumns = 0;
    int m_generation = 0;
    BackgroundJob* m_load = nullptr;
    BackgroundJob* m_loadRest = nullptr;
    BackgroundJob* m_poll = nullptr;
    BackgroundJob* m_export = nullptr;
    QTimer* m_pollTimer = nullptr;
    QTimer* m_redrawTimer = nullptr;

    QComboBox* m_reservoirBox = nullptr;
    QComboBox* m_periodBox = nullptr;
    QDateEdit* m_fromBox = nullptr;
    QDateEdit* m_toBox = nullptr;
    QTimeEdit* m_dailyHourBox = nullptr;
    HistoryChart* m_chart = nullptr;
    QLabel* m_status = nullptr;
    QTableView* m_table = nullptr;
    DailyValuesModel* m_days = nullptr;
};

}  // namespace tavmeli
