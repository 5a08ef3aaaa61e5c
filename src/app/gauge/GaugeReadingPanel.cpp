/*
 * Builds the panel's boxes and buttons and takes the port's bytes through splitting, decoding,
 * display, log, history and the following of the gauge. The last accepted line is kept, so a
 * change of the curve or of the installation values works the answer out again without logging or
 * recording the reading twice. Refused lines only raise the count and go to the log, leaving the
 * shown reading in place. Levels asked for by the button and by following share one clock, which
 * spaces the followed ones.
 */
#include "app/gauge/GaugeReadingPanel.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "app/Application.h"
#include "app/session/HistoryRecording.h"
#include "numbers/NumberText.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {
namespace {

// The panel's layout in twips, in the panel's coordinates.
namespace layout {
constexpr int kLabelLeft = 120;
constexpr int kLabelWidth = 1380;
constexpr int kBoxLeft = 1560;
// Wide enough for the longest text a box shows whole ("no level: enter the reduced depth
// properties", a time with " (received)").
constexpr int kBoxWidth = 4260;
// The seventh box starts at 300 + 6 * 405 = 2730 and ends at 3045, above the buttons at 3240.
// Another row would start at 3135 and run into them.
constexpr int kRowTop = 300;
constexpr int kRowPitch = 405;
constexpr int kRowHeight = 315;
constexpr TwipsRect kUseLevelButton{120, 3240, 1500, 375};
constexpr TwipsRect kFollowCheck{1800, 3240, 4020, 375};
constexpr TwipsRect kLogButton{120, 3780, 1500, 375};
constexpr TwipsRect kLogFileLabel{1800, 3840, 4020, 255};
}  // namespace layout

// The label's text also serves as the accessible name of its box; the other two are object names.
struct BoxRow {
    const char* label;
    const char* labelName;
    const char* boxName;
};

// The order must match the list of box pointers in buildBoxes, since the two are paired by index
// alone.
constexpr std::array<BoxRow, 7> kRows{{
    {"Gauge reading", "gaugeReadingLabel", "gaugeReadingBox"},
    {"Reading time", "readingTimeLabel", "readingTimeBox"},
    {"Reduced level", "reducedLevelLabel", "reducedLevelBox"},
    {"Stored volume", "storedVolumeLabel", "storedVolumeBox"},
    {"Percent full", "percentFullLabel", "percentFullBox"},
    {"Device status", "deviceStatusLabel", "deviceStatusBox"},
    {"Rejected lines", "rejectedLinesLabel", "rejectedLinesBox"},
}};

}  // namespace

GaugeReadingPanel::GaugeReadingPanel(QWidget* parent, Application& app)
    : QGroupBox(QStringLiteral("Decoded reading"), parent),
      m_app(app),
      m_session(app.session()),
      m_levelQuery(app.levelQuery()),
      m_log(app) {
    setObjectName(QStringLiteral("gaugeReadingPanel"));
    buildBoxes();
    buildButtons();

    m_followTimer = new QTimer(this);
    m_followTimer->setObjectName(QStringLiteral("followTimer"));
    // Fires once per start; followGauge sets it for what is left of the interval.
    m_followTimer->setSingleShot(true);
    connect(m_followTimer, &QTimer::timeout, this, &GaugeReadingPanel::followGauge);

    // New, Open and the import replace the curve; edits in the table change its cells.
    const StorageCurveModel* curve = &m_session.curveModel();
    // These signals may come before any reading: answerAgain does nothing until a line has been
    // accepted.
    connect(curve, &QAbstractItemModel::modelReset, this, &GaugeReadingPanel::answerAgain);
    connect(curve, &QAbstractItemModel::dataChanged, this, &GaugeReadingPanel::answerAgain);
    connect(curve, &QAbstractItemModel::rowsInserted, this, &GaugeReadingPanel::answerAgain);
    connect(curve, &QAbstractItemModel::rowsRemoved, this, &GaugeReadingPanel::answerAgain);
    connect(&m_session.installationValues(), &InstallationValuesStore::changed, this,
            &GaugeReadingPanel::answerAgain);
}

GaugeReadingPanel::~GaugeReadingPanel() = default;

void GaugeReadingPanel::buildBoxes() {
    // Addresses of the members, so that the loop can set each one as it creates its box.
    std::array<QLineEdit**, kRows.size()> boxes{&m_readingBox, &m_timeBox,    &m_levelBox,
                                                &m_volumeBox,  &m_percentBox, &m_statusBox,
                                                &m_rejectedBox};
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        // Row 2 starts at 300 + 2 * 405 = 1110. Its label sits 30 lower and is 255 high, which
        // centres it on the box's 315.
        const int top = layout::kRowTop + static_cast<int>(i) * layout::kRowPitch;
        const QString text = QString::fromLatin1(kRows[i].label);
        auto* label = placeAt(new QLabel(text, this), kRows[i].labelName,
                              {layout::kLabelLeft, top + 30, layout::kLabelWidth, 255});
        auto* box = placeAt(new QLineEdit(this), kRows[i].boxName,
                            {layout::kBoxLeft, top, layout::kBoxWidth, layout::kRowHeight});
        // Read-only rather than disabled, so the text can still be selected and copied.
        box->setReadOnly(true);
        label->setBuddy(box);
        box->setAccessibleName(text);
        *boxes[i] = box;
    }
    // The count is the one box with a value before the first reading; showAnswer never writes to
    // it.
    m_rejectedBox->setText(QStringLiteral("0"));
}

void GaugeReadingPanel::buildButtons() {
    m_useLevelButton = placeAt(new QPushButton(QStringLiteral("Use this level"), this),
                               "useLevelButton", layout::kUseLevelButton);
    // Stays disabled until showAnswer has an answer with a level.
    m_useLevelButton->setEnabled(false);
    m_followCheck = placeAt(new QCheckBox(QStringLiteral("Follow the gauge"), this),
                            "followGaugeCheck", layout::kFollowCheck);
    m_logButton = placeAt(new QPushButton(QStringLiteral("Log to file…"), this), "logToFileButton",
                          layout::kLogButton);
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{m_useLevelButton, m_followCheck, m_logButton}) {
        button->setAccessibleName(button->text());
    }
    m_logFileLabel = placeAt(new QLabel(this), "logFileLabel", layout::kLogFileLabel);
    m_logFileLabel->setAccessibleName(QStringLiteral("Log file"));

    connect(m_useLevelButton, &QPushButton::clicked, this, &GaugeReadingPanel::useLevel);
    // Ticking acts on the reading already shown instead of waiting for the next line. Unticking
    // needs no step: a timer still running ends in followGauge, which looks at the box first.
    connect(m_followCheck, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            followGauge();
        }
    });
    connect(m_logButton, &QPushButton::clicked, this, &GaugeReadingPanel::chooseLogFile);
}

QWidget* GaugeReadingPanel::lastInTabOrder() const {
    return m_logButton;
}

void GaugeReadingPanel::takeRead(const QString& read) {
    // The read holds one character per byte, so Latin-1 gives back the very bytes that arrived. A
    // UTF-8 conversion here would turn each byte above 127 into two.
    const QByteArray bytes = read.toLatin1();
    m_splitter.feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                    [this](std::string_view line, bool tooLong) { takeLine(line, tooLong); });
}

// Runs once for each line the splitter hands over. Blank lines leave no trace, refused and passed
// over lines end at the log, and accepted ones become the last reading.
void GaugeReadingPanel::takeLine(std::string_view text, bool tooLong) {
    GaugeLine line = tooLong ? tooLongGaugeLine() : decodeGaugeLine(text);
    if (line.kind == GaugeLineKind::Blank) {
        return;
    }
    // A gauge time in the hour the clocks skip names no moment: a field that does not read.
    HistoryRecording* history = m_session.history();
    // The history does the conversion, so the test needs one. Where clocks go from 02:00 to 03:00,
    // a gauge time of 02:30 fails it.
    if (history != nullptr && line.time && line.kind != GaugeLineKind::Rejected &&
        line.kind != GaugeLineKind::PassedOver && !history->gaugeTimeInUtc(*line.time)) {
        // Changed before the branch below, so the line is counted and logged as "field not
        // readable" and the previous reading stays on show.
        line.kind = GaugeLineKind::Rejected;
        line.rejection = GaugeRejection::BadField;
    }
    const QDateTime received = QDateTime::currentDateTime();
    // Bytes that are not valid UTF-8 become replacement characters, so the log's raw text of such
    // a line is not byte for byte what came.
    const QString raw = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (line.kind == GaugeLineKind::Rejected || line.kind == GaugeLineKind::PassedOver) {
        if (line.kind == GaugeLineKind::Rejected) {
            ++m_rejected;
            m_rejectedBox->setText(QString::number(m_rejected));
        }
        appendToLog(gaugeLogRow(line, received, raw));
        return;
    }
    // Both must be set before answerAgain, which reads them and fills m_answer; the log, the
    // history and the follow step below then use that answer.
    m_lastLine = line;
    m_lastReceived = received;
    answerAgain();
    appendToLog(gaugeLogRow(*m_answer, raw));
    recordInHistory();
    followGauge();
}

// Needs m_answer to be set, as it is after answerAgain in takeLine. A level off the curve, or with
// no curve open, is recorded too, because only the level counts here.
void GaugeReadingPanel::recordInHistory() {
    HistoryRecording* history = m_session.history();
    if (history == nullptr || !m_answer->hasLevel()) {
        return;
    }
    history->recordGaugeLevel(m_answer->level.level, m_answer->line.time,
                              m_answer->received.toMSecsSinceEpoch(),
                              m_answer->line.status.value_or(std::string()));
}

// Uses the stored time of arrival, not the present one, so the time shown stays that of the
// reading. The separators are fetched anew on each call.
void GaugeReadingPanel::answerAgain() {
    if (!m_lastLine) {
        return;
    }
    m_answer = answerGaugeReading(m_session, m_app.services().locale.numberSeparators(),
                                  m_curveElevations, *m_lastLine, m_lastReceived);
    showAnswer();
}

void GaugeReadingPanel::showAnswer() {
    const GaugeReadingTexts texts =
        gaugeReadingTexts(*m_answer, m_app.services().locale.numberSeparators());
    const std::array<std::pair<QLineEdit*, const QString*>, 6> shown{{
        {m_readingBox, &texts.reading},
        {m_timeBox, &texts.time},
        {m_levelBox, &texts.reducedLevel},
        {m_volumeBox, &texts.storedVolume},
        {m_percentBox, &texts.percentFull},
        {m_statusBox, &texts.status},
    }};
    for (const auto& [box, text] : shown) {
        box->setText(*text);
        // Setting the text leaves the cursor at its end, which would scroll a long text so that
        // its beginning, where the number stands, is hidden.
        box->setCursorPosition(0);
    }
    // A level is enough, with or without a volume, so one outside the curve can still be asked for
    // by hand.
    m_useLevelButton->setEnabled(m_answer->hasLevel());
}

// Tests the answer itself, because as a public slot it can be called while the button is disabled.
void GaugeReadingPanel::useLevel() {
    if (!m_answer || !m_answer->hasLevel()) {
        return;
    }
    askLevel(AnswerSource::Gauge);
}

// The caller must have made sure of a level. The clock restarts before the query, so the interval
// does not depend on how long the answer takes, and a press of the button also holds back the next
// followed query.
void GaugeReadingPanel::askLevel(AnswerSource source) {
    m_sinceFollow.start();
    m_levelQuery.answerLevel(m_answer->level.level, source);
}

void GaugeReadingPanel::followGauge() {
    // Only levels on the curve: one outside would bring up the query's message every second.
    if (!m_followCheck->isChecked() || !m_answer || !m_answer->hasVolume()) {
        return;
    }
    // The clock is invalid until the first query, so the first followed reading goes out at once.
    if (m_sinceFollow.isValid() && m_sinceFollow.elapsed() < kFollowIntervalMs) {
        // The newest reading goes once the second is over.
        if (!m_followTimer->isActive()) {
            // With 400 ms gone, the timer is set for the remaining 600. Readings that come
            // meanwhile find it running and leave it alone; when it fires, m_answer already holds
            // the newest of them.
            m_followTimer->start(kFollowIntervalMs - static_cast<int>(m_sinceFollow.elapsed()));
        }
        return;
    }
    if (m_answer->hasLevel()) {
        askLevel(AnswerSource::FollowedGauge);
    }
}

// Cancelling the dialog leaves a running log as it is.
void GaugeReadingPanel::chooseLogFile() {
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = QStringLiteral("Log to file");
    request.filter = QStringLiteral("CSV file (*.csv)|*.csv|All files (*.*)|*");
    request.defaultExt = QStringLiteral("csv");
    request.options = FileDialogOption::PathMustExist;
    request.fileName = m_log.isOpen() ? m_log.fileName() : QString();
    const FileDialogResult result = m_app.services().fileDialogs.show(request);
    if (result.outcome != FileDialogOutcome::Chosen) {
        return;
    }
    // Opening ends the current log first, so after a failure nothing is logged, not even to the
    // former file, and the label is emptied to match.
    const bool opened = m_log.open(result.fileName);
    m_logFileLabel->setText(opened ? QFileInfo(result.fileName).fileName() : QString());
    m_logFileLabel->setToolTip(opened ? QDir::toNativeSeparators(result.fileName) : QString());
}

// The log ends itself when a write fails and returns nothing to say so; asking again after the
// append is how the panel learns of it and clears the file name.
void GaugeReadingPanel::appendToLog(const GaugeLogRow& row) {
    if (!m_log.isOpen()) {
        return;
    }
    m_log.append(row);
    if (!m_log.isOpen()) {
        m_logFileLabel->clear();
        m_logFileLabel->setToolTip({});
    }
}

bool GaugeReadingPanel::isLogging() const {
    return m_log.isOpen();
}

void GaugeReadingPanel::markPortLost() {
    // Without this, the start of a line cut off by the loss would be joined to the first bytes
    // after the port returns.
    m_splitter.reset();
    appendToLog(gaugeLogEvent(QDateTime::currentDateTime(), "port lost"));
}

// The splitter needs no reset here, as markPortLost has emptied it.
void GaugeReadingPanel::markPortRegained() {
    appendToLog(gaugeLogEvent(QDateTime::currentDateTime(), "port regained"));
}

// Only the count starts again; the last reading, the log and the follow clock carry on.
void GaugeReadingPanel::startCounting() {
    m_rejected = 0;
    m_rejectedBox->setText(QStringLiteral("0"));
}

}  // namespace tavmeli
