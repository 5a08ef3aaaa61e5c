/*
 * Shows the stored history of one reservoir as a chart above a table of daily values. A change of
 * choice calls reload(), which reads the chart's series in one background job and the full
 * readings in a second; a timer then polls for additions. Each result is a snapshot that goes
 * through show(), which replaces m_data and brings the boxes, chart, table and status into line
 * with it. The jobs work on copies of the request and on shared snapshots, so they do not touch
 * the widgets. Opening a day and exporting need a complete snapshot.
 */
#include "app/history/HistoryWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QSplitter>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

#include "app/BackgroundJob.h"
#include "app/FailedWriteReason.h"
#include "app/history/DailyValuesModel.h"
#include "app/history/DayReadingsDialog.h"
#include "app/history/HistoryChart.h"
#include "app/history/HistoryCsvFile.h"
#include "app/session/HistoryRecording.h"
#include "history/LocalDay.h"
#include "platform/FileStore.h"
#include "platform/history/SystemTimeZone.h"

namespace tavmeli {
namespace {

// A resize draws the lines again once it has settled.
constexpr int kRedrawDelayMs = 150;

// The ampersand marks the shortcut letter, which as the label's buddy leads to the box. It is
// taken out of the accessible name, so "&Period" is read out as "Period".
QLabel* labelFor(QWidget* box, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(box);
    box->setAccessibleName(QString(text).remove(QLatin1Char('&')));
    return label;
}

}  // namespace

HistoryWindow::HistoryWindow(Application& app, HistoryRecording& history)
    : ManagedWindow<QMainWindow>(app),
      m_history(history),
      m_load(new BackgroundJob(this)),
      m_loadRest(new BackgroundJob(this)),
      m_poll(new BackgroundJob(this)),
      m_export(new BackgroundJob(this, JobThread::Own)) {
    setObjectName(QStringLiteral("historyWindow"));
    const ProgramInfo& program = app.services().program;
    setWindowTitle(QStringLiteral("History \u2013 %1 v:%2")
                       .arg(program.title, QString::fromStdString(program.version.shortText())));
    buildMenus();
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(buildChoices());
    m_chart = new HistoryChart(central);
    m_chart->setMinimumHeight(260);
    m_status = new QLabel(central);
    m_status->setObjectName(QStringLiteral("historyStatus"));
    m_status->setAccessibleName(QStringLiteral("History status"));
    buildTable();
    auto* split = new QSplitter(Qt::Vertical, central);
    split->addWidget(m_chart);
    split->addWidget(m_table);
    split->setStretchFactor(0, 3);
    split->setStretchFactor(1, 2);
    split->setSizes({420, 260});
    layout->addWidget(split, 1);
    layout->addWidget(m_status);
    setCentralWidget(central);
    resize(960, 720);

    // The units are taken once, while the window is being built.
    const UnitCaptions units = app.session().unitCaptions();
    m_chart->setUnits(QString::fromStdString(units.elevation),
                      QString::fromStdString(units.volume));

    // The timer is only set up here; onOpened() starts it after the first reload.
    m_pollTimer = new QTimer(this);
    m_pollTimer->setObjectName(QStringLiteral("historyPollTimer"));
    m_pollTimer->setInterval(kPollIntervalMs);
    connect(m_pollTimer, &QTimer::timeout, this, &HistoryWindow::poll);
    m_redrawTimer = new QTimer(this);
    m_redrawTimer->setSingleShot(true);
    m_redrawTimer->setInterval(kRedrawDelayMs);
    connect(m_redrawTimer, &QTimer::timeout, this, &HistoryWindow::drawChart);
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("historyFileMenu"));
    QMenu* exportMenu = file->addMenu(QStringLiteral("&Export"));
    exportMenu->setObjectName(QStringLiteral("historyExportMenu"));
    QAction* csv = exportMenu->addAction(QStringLiteral("&History as CSV\u2026"));
    csv->setObjectName(QStringLiteral("historyExportCsv"));
    connect(csv, &QAction::triggered, this, &HistoryWindow::exportCsv);
    QAction* refresh = file->addAction(QStringLiteral("&Reload"));
    refresh->setObjectName(QStringLiteral("historyReload"));
    refresh->setShortcut(QKeySequence::Refresh);
    connect(refresh, &QAction::triggered, this, &HistoryWindow::reload);
    QAction* close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("historyClose"));
    close->setShortcut(QKeySequence::Close);
    connect(close, &QAction::triggered, this, [this] { m_app.windows().close(*this); });
}

QWidget* HistoryWindow::buildChoices() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_reservoirBox = new QComboBox(row);
    m_reservoirBox->setObjectName(QStringLiteral("reservoirCombo"));
    m_reservoirBox->setMinimumContentsLength(16);
    m_periodBox = new QComboBox(row);
    m_periodBox->setObjectName(QStringLiteral("periodCombo"));
    // The position in the list is the number of the kind. period() casts the index straight back,
    // so the entries must stay in the order of the enum.
    for (int kind = 0; kind < kHistoryPeriodCount; ++kind) {
        m_periodBox->addItem(historyPeriodCaption(static_cast<HistoryPeriodKind>(kind)));
    }
    // The starting values are set before the signals are connected below. Otherwise they would
    // call reload() while the status label is not built yet.
    m_periodBox->setCurrentIndex(static_cast<int>(HistoryPeriodKind::LastMonth));
    const QDate today = QDate::currentDate();
    m_fromBox = new QDateEdit(today.addDays(-30), row);
    m_fromBox->setObjectName(QStringLiteral("fromDate"));
    m_toBox = new QDateEdit(today, row);
    m_toBox->setObjectName(QStringLiteral("toDate"));
    for (QDateEdit* box : {m_fromBox, m_toBox}) {
        box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        box->setCalendarPopup(true);
        // The dates count only for a period between dates, and the window starts with the last
        // month.
        box->setEnabled(false);
    }
    m_dailyHourBox = new QTimeEdit(row);
    m_dailyHourBox->setObjectName(QStringLiteral("dailyHourEdit"));
    m_dailyHourBox->setDisplayFormat(QStringLiteral("HH:mm"));
    const int minute = m_history.dailyMinuteOfDay();
    m_dailyHourBox->setTime(QTime(minute / 60, minute % 60));

    const std::pair<QWidget*, const char*> boxes[] = {{m_reservoirBox, "&Reservoir"},
                                                      {m_periodBox, "&Period"},
                                                      {m_fromBox, "&From"},
                                                      {m_toBox, "&To"},
                                                      {m_dailyHourBox, "&Daily hour"}};
    for (const auto& [box, caption] : boxes) {
        layout->addWidget(labelFor(box, QString::fromLatin1(caption), row));
        layout->addWidget(box);
    }
    layout->addStretch(1);

    // The activated signal comes from a choice by the user and not from a change made in code, so
    // refilling the box in show() does not start another load.
    connect(m_reservoirBox, &QComboBox::activated, this, &HistoryWindow::reload);
    connect(m_periodBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        const bool between = index == static_cast<int>(HistoryPeriodKind::BetweenDates);
        m_fromBox->setEnabled(between);
        m_toBox->setEnabled(between);
        reload();
    });
    for (QDateEdit* box : {m_fromBox, m_toBox}) {
        connect(box, &QDateEdit::dateChanged, this, [this] {
            // With another kind of period the dates have no part in the query, so a new date needs
            // no load.
            if (period().kind == HistoryPeriodKind::BetweenDates) {
                reload();
            }
        });
    }
    connect(m_dailyHourBox, &QTimeEdit::timeChanged, this, [this](const QTime& time) {
        // Must come before reload(), because request() takes the daily minute from m_history and
        // not from this box. 07:30 is stored as 450.
        m_history.setDailyMinuteOfDay(time.hour() * 60 + time.minute());
        reload();
    });
    return row;
}

void HistoryWindow::buildTable() {
    m_days = new DailyValuesModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("dailyTable"));
    m_table->setAccessibleName(QStringLiteral("Daily values"));
    m_table->setModel(m_days);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Tab then leaves the table for the next control instead of walking through its cells.
    m_table->setTabKeyNavigation(false);
    connect(m_table, &QTableView::activated, this, &HistoryWindow::openDay);
}

void HistoryWindow::onOpened() {
    reload();
    m_pollTimer->start();
}

void HistoryWindow::onClosing() {
    m_pollTimer->stop();
}

void HistoryWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (m_data) {
        // Starting a running timer again resets it, so a drag of the window's edge leads to one
        // redraw, 150 ms after the last resize. Before the first snapshot there is nothing to
        // draw.
        m_redrawTimer->start();
    }
}

HistoryPeriod HistoryWindow::period() const {
    HistoryPeriod period;
    period.kind = static_cast<HistoryPeriodKind>(m_periodBox->currentIndex());
    period.from = m_fromBox->date();
    period.to = m_toBox->date();
    return period;
}

HistoryRequest HistoryWindow::request() const {
    HistoryRequest request;
    request.location = *m_history.location().location;
    // The box is empty until a load has filled it, so the first request uses the reservoir that
    // m_history names. A name the store does not have is replaced by the loader.
    request.reservoir = m_reservoirBox->count() > 0 ? m_reservoirBox->currentText().toStdString()
                                                    : m_history.reservoir();
    request.period = period();
    request.now = QDateTime::currentMSecsSinceEpoch();
    request.dailyMinute = m_history.dailyMinuteOfDay();
    return request;
}

void HistoryWindow::reload() {
    const HistoryLocationReading where = m_history.location();
    // Without a location no job is started, and the generation and the snapshot shown stay as they
    // are.
    if (!where.location) {
        setStatus(where.problem);
        return;
    }
    // A poll still running was asked with the earlier choices and builds on the snapshot about to
    // be replaced.
    m_poll->stop();
    // The chart first, from the readings' series; then the readings and the daily values. A
    // newer reload makes what an older one still brings worthless.
    const int generation = ++m_generation;
    setStatus(QStringLiteral("Reading the history\u2026"));
    // One copy of the request serves both jobs, so they share the same choices and the same
    // current time even if the user changes a box between them.
    const HistoryRequest asked = request();
    m_load->start(
        [asked](JobControl&) { return loadHistorySeries(asked); },
        [this, asked, generation](const std::shared_ptr<const HistoryData>& series) {
            // If two reloads follow each other they are numbered 1 and 2. The result of the first
            // then finds m_generation at 2 and is dropped, and its second job is not started.
            if (generation != m_generation) {
                return;
            }
            // Shown while still incomplete, so the chart and the daily values are there before the
            // slower read of the full readings begins.
            show(series);
            m_loadRest->start(
                [asked, series](JobControl&) { return loadHistoryReadings(asked, series); },
                [this, generation](std::shared_ptr<const HistoryData> data) {
                    if (generation == m_generation) {
                        show(std::move(data));
                    }
                });
        });
}

void HistoryWindow::poll() {
    // A poll appends to the readings of the snapshot, so they must have been read first. While a
    // load runs its result will replace the snapshot anyway, and after a failed read polling rests
    // until a reload succeeds.
    if (!m_data || !m_data->complete || m_load->isRunning() || m_loadRest->isRunning() ||
        m_poll->isRunning() || !m_data->problem.isEmpty()) {
        return;
    }
    m_poll->start(
        [request = request(), shown = m_data](JobControl&) { return pollHistory(request, shown); },
        [this](std::shared_ptr<const HistoryData> data) {
            // Null means that nothing was added. If a load has started in the meantime, its
            // snapshot is the one to show and this one is dropped.
            if (data && !m_load->isRunning()) {
                show(std::move(data));
            }
        });
}

void HistoryWindow::show(std::shared_ptr<const HistoryData> data) {
    // The data must not be null. The earlier snapshot is kept to the end of the function for
    // comparing the daily values.
    const std::shared_ptr<const HistoryData> shown = std::exchange(m_data, std::move(data));
    // Returns before the boxes, the chart and the table are touched; only the status tells of the
    // failure.
    if (!m_data->problem.isEmpty()) {
        setStatus(QStringLiteral("The history cannot be read: %1").arg(m_data->problem));
        return;
    }
    const QSignalBlocker blocker(m_reservoirBox);
    m_reservoirBox->clear();
    for (const std::string& name : m_data->reservoirs) {
        m_reservoirBox->addItem(QString::fromStdString(name));
    }
    // Follows the snapshot rather than the request, since the loader may have fallen back to
    // another reservoir. The next request() reads its name from here.
    m_reservoirBox->setCurrentText(QString::fromStdString(m_data->reservoir));
    m_reservoirBox->setEnabled(m_data->reservoirs.size() > 1);
    drawChart();
    // The daily values come with the chart's series; the readings of a day follow. The table is
    // set again only when its values change, so the row the user is on stays.
    if (!shown || shown->days != m_data->days) {
        m_days->setRows(m_data->days, m_app.services().locale.numberSeparators());
    }
    // Until the readings have arrived the status keeps saying that the history is being read.
    if (!m_data->complete) {
        return;
    }
    setStatus(m_data->reservoir.empty() ? QStringLiteral("No readings are kept yet.")
                                        : QStringLiteral("%1 readings of %2")
                                              .arg(m_data->readings.size())
                                              .arg(QString::fromStdString(m_data->reservoir)));
}

void HistoryWindow::drawChart() {
    if (!m_data) {
        return;
    }
    const std::vector<UtcMilliseconds>& times = m_data->series.takenAt;
    const double now = static_cast<double>(QDateTime::currentMSecsSinceEpoch());
    // The left end is the query's start, or the first reading when the query has none, or the
    // present when there are no readings either.
    double low = m_data->query.from ? static_cast<double>(*m_data->query.from)
                 : times.empty()    ? now
                                    : static_cast<double>(times.front());
    // A period such as the last week has a start but no end and so runs to the present, which
    // leaves the time since the last reading visible as an empty stretch. Without either bound the
    // last reading sets the end.
    double high = m_data->query.to                      ? static_cast<double>(*m_data->query.to)
                  : m_data->query.from || times.empty() ? now
                                                        : static_cast<double>(times.back());
    // period() reads the box, which can already say All while the snapshot is still one of an
    // earlier period. The readings at hand then set both ends.
    if (period().kind == HistoryPeriodKind::All && !times.empty()) {
        low = static_cast<double>(times.front());
        high = static_cast<double>(times.back());
    }
    // The lines are reduced to this number of columns, so a change of width needs them worked out
    // again from the series, not just stretched.
    m_drawnColumns = m_chart->plotColumns();
    m_chart->showLines(
        historyChartLines(m_data->series, kDefaultGapLimitMs, low, high, m_drawnColumns), low,
        high);
}

void HistoryWindow::openDay(const QModelIndex& index) {
    // The full readings are empty until the second job is done, so a day opened earlier would list
    // nothing.
    if (!m_data || !m_data->complete || !index.isValid()) {
        return;
    }
    // The rows of the table stand in the order of the model's rows, so the index of one serves for
    // the other.
    const DailyValueRow& row = m_days->rows().at(static_cast<std::size_t>(index.row()));
    const SystemTimeZone zone;
    const LocalDayBounds bounds = localDayBounds(zone, row.date);
    std::vector<HistoryReading> ofDay;
    for (const HistoryReading& reading : m_data->readings) {
        // The bounds are in seconds and the readings in milliseconds. The end is excluded, so a
        // reading taken exactly at the end of the day is listed under the next day and not under
        // both.
        if (reading.takenAt >= bounds.start * 1000 && reading.takenAt < bounds.end * 1000) {
            ofDay.push_back(reading);
        }
    }
    auto* dialog = new DayReadingsDialog(this, QDate(row.date.year, row.date.month, row.date.day),
                                         ofDay, m_app.services().locale.numberSeparators());
    dialog->show();
}

void HistoryWindow::setStatus(const QString& text) {
    m_status->setText(text);
}

void HistoryWindow::exportCsv() {
    // While a load is still bringing the readings this message appears too, as there is nothing
    // whole to write yet.
    if (!m_data || !m_data->complete || m_data->readings.empty()) {
        m_app.message(QStringLiteral("There are no readings in the period shown to export."),
                      MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    FileDialogRequest ask;
    ask.kind = FileDialogKind::Save;
    ask.title = QStringLiteral("Export History as CSV");
    ask.filter = QStringLiteral("CSV file (*.csv)|*.csv");
    ask.defaultExt = QStringLiteral("csv");
    ask.options = FileDialogOption::OverwritePrompt | FileDialogOption::PathMustExist;
    ask.fileName = QString::fromStdString(m_data->reservoir) + QStringLiteral(" history.csv");
    const FileDialogResult chosen = m_app.services().fileDialogs.show(ask);
    if (chosen.outcome != FileDialogOutcome::Chosen) {
        return;
    }
    const QString path = chosen.fileName;
    setStatus(QStringLiteral("Writing %1\u2026").arg(QDir::toNativeSeparators(path)));
    // The job keeps the snapshot of this moment, so a poll or a reload during the writing does not
    // change what goes into the file. The text is built in the job as well, which keeps a long
    // history from holding up the window.
    m_export->start(
        [data = m_data, path](JobControl&) {
            return replaceFileContent(path, historyCsvText(data->readings));
        },
        [this, path](const FileWrite& written) {
            if (written) {
                setStatus(QStringLiteral("Written to %1").arg(QDir::toNativeSeparators(path)));
                return;
            }
            // Takes away the note that the file is being written, which would otherwise stay
            // behind the message.
            setStatus({});
            m_app.services().messages.showWithInformativeText(
                QStringLiteral("Could not write %1; a file already there is left as it was.")
                    .arg(QDir::toNativeSeparators(path)),
                failedWriteReason(written.problem), MessageButtons::Ok, MessageIcon::Exclamation);
        });
}

}  // namespace tavmeli
