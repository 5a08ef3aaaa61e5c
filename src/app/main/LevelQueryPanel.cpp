/*
 * Turns a typed water level into a query and shows what comes back. queryVolume only sends the
 * text off; the result returns through the session's answerChanged signal, which fills the hidden
 * result box and emits volumeFound. The large display boxes are filled separately, by showAnswer
 * or showLevelOnCurve, but an answer that goes away empties them at once. The date and time boxes
 * take no part in the query: each edit of them is written to the session as one text.
 */
#include "app/main/LevelQueryPanel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/main/MainWindowGeometry.h"
#include "app/main/PercentFullLabel.h"
#include "app/session/ProjectSession.h"
#include "numbers/NumberText.h"
#include "platform/LocaleInfo.h"
#include "ui/AppFont.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

using namespace main_window;

namespace {

// The size of the large level and volume display boxes' bold face; longer numbers are shrunk.
constexpr qreal kDisplayBoxPoints = 18;

QLabel* label(QWidget* parent, const char* name, const char* text, const TwipsRect& rect) {
    return placeAt(new QLabel(QString::fromLatin1(text), parent), name, rect);
}

// Fills the list from first to last, both included, padded with zeros to the given digits: 1 to 12
// with 2 digits gives "01" to "12". The box is editable, so its text need not be one of the items.
QComboBox* numberList(QWidget* parent, const char* name, const char* accessibleName,
                      const TwipsRect& rect, int first, int last, int digits) {
    auto* box = placeAt(new QComboBox(parent), name, rect);
    box->setEditable(true);
    // Enter on a typed value would otherwise add it to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    for (int n = first; n <= last; ++n) {
        box->insertItem(box->count(), QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0')));
    }
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setFont(appFont(8.25, true));
    return box;
}

QLineEdit* entryBox(QWidget* parent, const char* name, const char* accessibleName,
                    const TwipsRect& rect, Qt::Alignment alignment) {
    auto* box = placeAt(new QLineEdit(parent), name, rect);
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setAlignment(alignment);
    box->setFont(appFont(8.25, true));
    return box;
}

QLineEdit* displayBox(QWidget* parent, const char* name, const char* accessibleName,
                      const TwipsRect& rect) {
    auto* box = placeAt(new QLineEdit(parent), name, rect);
    box->setAccessibleName(QString::fromLatin1(accessibleName));
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignCenter);
    box->setFont(appNumberFont(kDisplayBoxPoints, true));
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0x00));
    palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0xFF));
    box->setPalette(palette);
    return box;
}

// Pads as numberList does for months and days, so 5 gives "05" and the text set by showToday has
// the form of the list's own items.
QString twoDigits(int number) {
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

}  // namespace

LevelQueryPanel::LevelQueryPanel(QWidget* parent, ProjectSession& session,
                                 LevelQueryService& levelQuery, const LocaleInfo& locale)
    : QFrame(parent), m_session(session), m_levelQuery(levelQuery), m_locale(locale) {
    setObjectName(QStringLiteral("FrameTESInterpolate"));
    setGeometryTwips(*this, kQueryPanel);
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    // Both build steps come before the connections, which need the widgets they create; until then
    // the member pointers are null.
    buildDataEntry();
    buildDisplayBoxes();
    connect(m_getVolumeButton, &QPushButton::clicked, this, &LevelQueryPanel::queryVolume);
    connect(m_levelEdit, &QLineEdit::returnPressed, this, &LevelQueryPanel::queryVolume);
    // Setting the text does not emit returnPressed, so a level that arrives this way starts no
    // query from here.
    connect(&m_levelQuery, &LevelQueryService::levelGiven, m_levelEdit, &QLineEdit::setText);
    connect(&m_levelQuery, &LevelQueryService::refused, this, &LevelQueryPanel::queryRefused);
    connect(&m_session, &ProjectSession::answerChanged, this, &LevelQueryPanel::followAnswer);
    // The session keeps the reading's time as the boxes show it, for the daily sheet.
    const auto keepReadingTime = [this] { m_session.setReadingTimeText(readingTimeText()); };
    // editTextChanged covers both a picked item and typed text.
    for (QComboBox* box : {m_year, m_month, m_day}) {
        connect(box, &QComboBox::editTextChanged, this, keepReadingTime);
    }
    for (QLineEdit* box : {m_hour, m_minute}) {
        connect(box, &QLineEdit::textChanged, this, keepReadingTime);
    }
    // The boxes were filled before they were connected, so the session has heard nothing yet. An
    // editable list selects its first item, so this first text is "2000-01-01", without a time.
    keepReadingTime();
}

void LevelQueryPanel::buildDataEntry() {
    auto* group =
        placeAt(new QGroupBox(QStringLiteral("Data Entry"), this), "FrameMsgGV", kDataEntryGroup);
    label(group, "Label2", "Date:", kDateLabel);
    label(group, "Label3", "Year", kYearLabel);
    label(group, "Label4", "Month", kMonthLabel);
    label(group, "Label5", "Day", kDayLabel);
    m_year = numberList(group, "cboYear", "Year", kYearList, 2000, 2020, 4);
    m_month = numberList(group, "cboMonth", "Month", kMonthList, 1, 12, 2);
    m_day = numberList(group, "cboDate", "Day", kDayList, 1, 31, 2);
    label(group, "Label7", "Time:", kTimeLabel);
    m_hour = entryBox(group, "txtHour", "Time: hour", kHourBox, Qt::AlignRight | Qt::AlignVCenter);
    label(group, "Label6", ":", kTimeSeparator);
    m_minute =
        entryBox(group, "txtMinute", "Time: minute", kMinuteBox, Qt::AlignLeft | Qt::AlignVCenter);
    QLabel* levelLabel = label(group, "Label1", "Water level/elevation:", kLevelLabel);
    m_levelEdit =
        entryBox(group, "txtElevUser", "Water level/elevation:", kLevelBox, Qt::AlignCenter);
    levelLabel->setBuddy(m_levelEdit);
    m_volumeResult = entryBox(group, "txtVolume", "Volume", kVolumeResultBox, Qt::AlignLeft);
    // It holds a number or nothing, and is set on every answer.
    m_volumeResult->setFont(appNumberFont(8.25, true));
    // Though hidden, the box keeps the last volume's text, which followAnswer compares with the
    // next one.
    m_volumeResult->hide();
    m_getVolumeButton = placeAt(new QPushButton(QStringLiteral("Get Volume"), group),
                                "cmdGetVolume", kGetVolumeButton);
}

void LevelQueryPanel::buildDisplayBoxes() {
    QLabel* levelLabel = label(this, "lblElev", "Elevation:", kLevelDisplayLabel);
    m_levelDisplay = displayBox(this, "txtElevDisplay", "Elevation:", kLevelDisplay);
    QLabel* volumeLabel = label(this, "lblVol", "Volume:", kVolumeDisplayLabel);
    m_volumeDisplay = displayBox(this, "txtVolDisplay", "Volume:", kVolumeDisplay);
    m_levelUnitLabel = label(this, "lblDispElevUnit", "", kLevelUnitLabel);
    m_volumeUnitLabel = label(this, "lblDispVolUnit", "", kVolumeUnitLabel);
    m_percentFull = new PercentFullLabel(this);
    const QFont labelFont = appFont(9.75, true);
    for (QLabel* l : {levelLabel, volumeLabel, m_levelUnitLabel, m_volumeUnitLabel}) {
        l->setFont(labelFont);
    }
}

// The date and time boxes stay usable, so the reading's time can still be changed while queries
// are off. A disabled level box takes no Enter either.
void LevelQueryPanel::setQueryEnabled(bool enabled) {
    m_getVolumeButton->setEnabled(enabled);
    m_levelEdit->setEnabled(enabled);
    m_volumeResult->setEnabled(enabled);
}

// Sets the edit text rather than an index, so a year outside the list, such as 2024, shows too.
// Each changed box reports on its own: from 2000-01-01 to 2011-05-21 the session gets
// "2011-01-01", "2011-05-01" and then "2011-05-21".
void LevelQueryPanel::showToday(QDate today) {
    m_year->setEditText(QString::number(today.year()));
    m_month->setEditText(twoDigits(today.month()));
    m_day->setEditText(twoDigits(today.day()));
}

void LevelQueryPanel::showUnits(const QString& elevationUnit, const QString& volumeUnit) {
    m_levelUnitLabel->setText(elevationUnit);
    m_volumeUnitLabel->setText(volumeUnit);
}

void LevelQueryPanel::queryVolume() {
    m_levelQuery.answerTyped(m_levelEdit->text());
}

// With an answer, the display boxes are left as they are; without one, they are cleared along with
// the result box.
void LevelQueryPanel::followAnswer() {
    const std::optional<VolumeAnswer>& answer = m_session.lastAnswer();
    if (!answer) {
        clearAnswer();
        return;
    }
    const QString volume =
        QString::fromStdString(formatFixed3(answer->volume, m_locale.numberSeparators()));
    // Laying a text out again costs more than the answer itself: an unchanged one is kept.
    if (m_volumeResult->text() != volume) {
        m_volumeResult->setText(volume);
    }
    // Emitted even when the text stayed the same, since two different levels can have volumes that
    // format alike.
    emit volumeFound(answer->level, answer->volume);
}

// Reads the box as it stands now, which may differ from the level last answered if the operator
// has typed since.
std::optional<LevelOnCurve> LevelQueryPanel::levelOnCurve() {
    const std::optional<double> level =
        toDoubleLocale(m_levelEdit->text().toStdString(), m_locale.numberSeparators());
    // Tests whether a number was read, not its value, so a level of 0 is looked up like any other.
    return level ? m_levelQuery.onCurve(*level) : std::nullopt;
}

// Without an answer this changes nothing; emptying the boxes is left to clearAnswer.
void LevelQueryPanel::showAnswer() {
    if (const std::optional<VolumeAnswer>& answer = m_session.lastAnswer()) {
        // How full at the curve as it is by now, as the level bars are placed on it.
        showMarked(answer->level, answer->volume, m_levelQuery.percentFull(answer->volume));
    }
}

// Neither the session's answer nor the hidden result box changes, so the display boxes can show a
// level that differs from the last answer.
void LevelQueryPanel::showLevelOnCurve(const LevelOnCurve& marked) {
    showMarked(marked.level, marked.volume, m_levelQuery.percentFull(marked.volume));
}

void LevelQueryPanel::showMarked(double level, double volume, std::optional<double> percent) {
    const NumberSeparators format = m_locale.numberSeparators();
    // Built on the first call and kept. Both boxes are given this full-size font each time, not
    // the font they currently have, so a number shrunk earlier does not set the size for the next
    // one.
    static const QFont displayFont = appNumberFont(kDisplayBoxPoints, true);
    setTextShrunkToFit(*m_levelDisplay, QString::fromStdString(formatFixed3(level, format)),
                       displayFont);
    setTextShrunkToFit(*m_volumeDisplay, QString::fromStdString(formatFixed3(volume, format)),
                       displayFont);
    m_percentFull->showPercent(percent, format);
}

// The typed level stays, so the operator can correct it and ask again. The units stay as well.
void LevelQueryPanel::clearAnswer() {
    m_volumeResult->clear();
    m_levelDisplay->clear();
    m_volumeDisplay->clear();
    m_percentFull->clear();
}

// Joins the texts as they stand, without checking or padding: hour "9" and minute "5" end the text
// with " 9:5".
QString LevelQueryPanel::readingTimeText() const {
    QString text = m_year->currentText() + QLatin1Char('-') + m_month->currentText() +
                   QLatin1Char('-') + m_day->currentText();
    // One filled box is enough to add the time part: hour "14" with an empty minute adds " 14:".
    if (!m_hour->text().isEmpty() || !m_minute->text().isEmpty()) {
        text += QLatin1Char(' ') + m_hour->text() + QLatin1Char(':') + m_minute->text();
    }
    return text;
}

}  // namespace tavmeli
