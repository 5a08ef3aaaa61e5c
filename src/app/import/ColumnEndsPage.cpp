#include "app/import/ColumnEndsPage.h"

#include <QEvent>
#include <QFontDatabase>
#include <QRgb>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <cmath>

#include "app/SettingsStore.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/RegionalNumberFormat.h"
#include "app/import/ReportFilePage.h"
#include "app/import/WizardPage.h"
#include "import/ColumnEndRules.h"
#include "settings/SettingsFormat.h"
#include "ui/AppFont.h"
#include "ui/FixedGeometry.h"

namespace tavmeli {

// The look and place of one column end's label, marker, number box and scroll bar.
struct ColumnEndStyle {
    const char* labelName;
    const char* labelText;
    TwipsRect labelPlace;
    const char* markerName;
    QRgb markerColour;
    const char* boxName;
    QRgb boxColour;
    TwipsRect boxPlace;
    const char* barName;
    TwipsRect barPlace;
};

namespace {

constexpr TwipsRect kInstruction{120, 240, 3975, 375};
constexpr TwipsRect kReportView{120, 600, 10275, 1695};
constexpr TwipsRect kSaveButton{5280, 2520, 375, 375};
constexpr TwipsRect kNumberFormatHint{6480, 2280, 3915, 255};

constexpr int kMarkerTop = 600;
constexpr int kMarkerWidth = 30;
constexpr int kMarkerHeight = 1755;
// Where the markers stand before any column end is applied, right of the text box's left edge.
constexpr int kMarkerRestOffset = 30;

constexpr std::array<ColumnEndStyle, 2> kColumnEnd = {{
    {"Label1",
     "End Column 1",
     {0, 2640, 1395, 255},
     "FrameCol_1",
     qRgb(0xFF, 0x00, 0x00),
     "TextCol_1",
     qRgb(0xFF, 0xC0, 0xC0),
     {1080, 2640, 795, 315},
     "HScrollCol_1",
     {1920, 2640, 495, 255}},
    {"Label2",
     "End Column 2",
     {2580, 2640, 1035, 255},
     "FrameCol_2",
     qRgb(0x00, 0x00, 0xFF),
     "TextCol_2",
     qRgb(0xC0, 0xFF, 0xFF),
     {3660, 2580, 795, 315},
     "HScrollCol_2",
     {4500, 2640, 495, 255}},
}};

// A label whose text is wider than its place grows to the right, or to the left when it is
// aligned to the right, so the whole text shows.
void fitToText(QLabel* label) {
    const int needed = label->sizeHint().width();
    if (needed <= label->width()) {
        return;
    }
    const int left = label->alignment().testFlag(Qt::AlignRight)
                         ? label->geometry().right() + 1 - needed
                         : label->x();
    label->setGeometry(left, label->y(), needed, label->height());
}

// A label that runs under the box beside it takes a slightly smaller font until its text ends
// before the box.
void fitBefore(QLabel* label, const QWidget* box) {
    QFont font = label->font();
    while (label->x() + label->sizeHint().width() > box->x() && font.pointSizeF() > 7.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

void setColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

ColumnEndsPage::ColumnEndsPage(Application& context) : ManagedWindow<QWidget>(context) {
    setUpWizardPage(*this, "dlgContentTerramodel", "");
    buildInstruction();
    buildReportView();
    for (std::size_t i = 0; i < kColumnEnd.size(); ++i) {
        buildColumnEndEditor(static_cast<int>(i), kColumnEnd[i]);
    }
    buildSaveButton();
    buildHint();
    buildButtons();
}

void ColumnEndsPage::buildInstruction() {
    m_instruction =
        placeAt(new QLabel(QStringLiteral("Place the column seperator between the data"), this),
                "Label3", kInstruction);
    fitToText(m_instruction);
}

void ColumnEndsPage::buildReportView() {
    m_reportView = placeAt(new QPlainTextEdit(this), "TextEdit", kReportView);
    m_reportView->setAccessibleName(QStringLiteral("Report data lines"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setKerning(false);
    m_reportView->setFont(fixed);
    m_reportView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reportView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_reportView->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // An edit of the operator's acts on the whole text, so a fill still under way ends first.
    m_reportView->installEventFilter(this);
    m_reportView->viewport()->installEventFilter(this);
}

void ColumnEndsPage::buildColumnEndEditor(int index, const ColumnEndStyle& style) {
    const QString caption = QString::fromLatin1(style.labelText);
    auto* label = placeAt(new QLabel(caption, this), style.labelName, style.labelPlace);
    ColumnEndEditor& editor = m_columnEnds[static_cast<std::size_t>(index)];

    editor.marker =
        placeAt(new QFrame(this), style.markerName, {0, kMarkerTop, kMarkerWidth, kMarkerHeight});
    editor.marker->setFrameStyle(QFrame::NoFrame);
    editor.marker->setAutoFillBackground(true);
    setColour(editor.marker, QPalette::Window, QColor(style.markerColour));
    // The marker only shows; clicks go through to the text.
    editor.marker->setAttribute(Qt::WA_TransparentForMouseEvents);

    editor.box = placeAt(new QLineEdit(QStringLiteral("0"), this), style.boxName, style.boxPlace);
    editor.box->setAlignment(Qt::AlignCenter);
    editor.box->setAccessibleName(caption);
    setColour(editor.box, QPalette::Base, QColor(style.boxColour));
    label->setBuddy(editor.box);

    editor.bar = placeAt(new QScrollBar(Qt::Horizontal, this), style.barName, style.barPlace);
    editor.bar->setRange(0, kMaxColumnEnd);
    editor.bar->setSingleStep(1);
    editor.bar->setPageStep(1);
    editor.bar->setAccessibleName(caption);

    connect(editor.bar, &QScrollBar::valueChanged, this,
            [this, index] { applyScrolledColumnEnd(index); });
    connect(editor.box, &QLineEdit::textChanged, this,
            [this, index] { applyTypedColumnEnd(index); });

    fitBefore(label, editor.box);
    // The label lies behind the box it overlaps.
    label->lower();
}

void ColumnEndsPage::buildSaveButton() {
    m_saveButton = placeAt(new QPushButton(this), "ComSaveSettings", kSaveButton);
    m_saveButton->setAutoDefault(false);
    m_saveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    m_saveButton->setIconSize(QSize(16, 16));
    m_saveButton->setAccessibleName(QStringLiteral("Save settings"));
    m_saveButton->setToolTip(QStringLiteral("Save settings"));
    connect(m_saveButton, &QPushButton::clicked, this, &ColumnEndsPage::saveColumnEnds);
}

void ColumnEndsPage::buildHint() {
    m_numberFormatHint =
        placeAt(new QLabel(QString(), this), "LabelFraConRegionsettings", kNumberFormatHint);
    m_numberFormatHint->setFont(appFont(8.25, true));
    setColour(m_numberFormatHint, QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    m_numberFormatHint->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void ColumnEndsPage::buildButtons() {
    m_backButton = wizardButton(*this, "cmdBack", "Back", kBackButton);
    m_nextButton = wizardButton(*this, "cmdNext", "Next", kNextButton);
    m_cancelButton = wizardButton(*this, "cmdCancel", "Cancel", kCancelButton);
    wizardRule(*this);

    connect(m_backButton, &QPushButton::clicked, this, &ColumnEndsPage::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &ColumnEndsPage::goNext);
    connect(m_cancelButton, &QPushButton::clicked, this, &ColumnEndsPage::cancelImport);
}

void ColumnEndsPage::onOpened() {
    const ProgramInfo& program = m_app.services().program;
    m_loadCaption = program.title + QStringLiteral(" v:") +
                    QString::fromStdString(program.version.shortText()) +
                    QStringLiteral(" View Content");
    setWindowTitle(m_loadCaption);

    for (const ColumnEndEditor& editor : m_columnEnds) {
        moveTwips(*editor.marker, geometryTwips(*m_reportView).left + kMarkerRestOffset,
                  kMarkerTop);
    }

    const LocaleInfo& locale = m_app.services().locale;
    const std::string thousands = GetLocaleText(locale, std::to_string(kLocaleThousandsSeparator));
    const std::string decimal = GetLocaleText(locale, std::to_string(kLocaleDecimalSeparator));
    m_numberFormatHint->setText(QString::fromStdString(numberFormatHint(thousands, decimal)));
    fitToText(m_numberFormatHint);

    readColumnSettings();
}

void ColumnEndsPage::showReportPathInCaption(const QString& path) {
    setWindowTitle(m_loadCaption + QStringLiteral(" => ") + path);
}

void ColumnEndsPage::readColumnSettings() {
    const SettingsReading reading = ReadSettingsFile(m_app, SettingsKeys::ColumnsOnly);
    for (const SettingAssignment& assignment : reading.assignments) {
        setColumnEnd(assignment.key == SettingKey::TextCol1 ? 1 : 2, assignment.value);
    }
    if (!reading.complete) {
        m_app.message(QString::fromLatin1(kSettingsReadError));
        setColumnEndText(1, QString::number(kDefaultColumnEnd1));
        setColumnEndText(2, QString::number(kDefaultColumnEnd2));
        return;
    }
    m_columnSettingsChanged = false;
}

ColumnEndsPage::ColumnEndEditor& ColumnEndsPage::editorOf(int column) {
    return m_columnEnds[column == 1 ? std::size_t{0} : std::size_t{1}];
}

void ColumnEndsPage::setColumnEndText(int column, const QString& text) {
    editorOf(column).box->setText(text);
}

void ColumnEndsPage::setColumnEnd(int column, int value) {
    editorOf(column).bar->setValue(value);
}

void ColumnEndsPage::storeColumnEnd(int index, std::int16_t value) {
    ColumnEnds& ends = m_app.state().columnEnds;
    (index == 0 ? ends.columnEnd1 : ends.columnEnd2) = value;
}

void ColumnEndsPage::applyScrolledColumnEnd(int index) {
    const ColumnEndEditor& editor = m_columnEnds[static_cast<std::size_t>(index)];
    m_columnSettingsChanged = true;
    const auto value = static_cast<std::int16_t>(editor.bar->value());
    storeColumnEnd(index, value);
    editor.box->setText(QString::number(value));
    placeMarker(index, value);
}

void ColumnEndsPage::applyTypedColumnEnd(int index) {
    const ColumnEndEditor& editor = m_columnEnds[static_cast<std::size_t>(index)];
    const ColumnBoxValue value = columnBoxValue(editor.box->text().toStdString());
    switch (value.verdict) {
        case ColumnBoxValue::Verdict::TooBig:
            m_app.message(QStringLiteral("Value too big: max.= ") + QString::number(kMaxColumnEnd));
            return;
        case ColumnBoxValue::Verdict::Negative:
            m_app.message(QStringLiteral("Value too small: min.= 0"));
            return;
        case ColumnBoxValue::Verdict::Accepted:
            break;
    }
    storeColumnEnd(index, value.columnEnd);
    editor.bar->setValue(value.columnEnd);
    placeMarker(index, value.columnEnd);
    m_columnSettingsChanged = true;
}

int ColumnEndsPage::characterBoundaryX(int characters) const {
    // The text starts after the box's frame and the document's margin; every character of the
    // fixed-pitch font is equally wide.
    const QFontMetricsF metrics(m_reportView->font());
    const qreal start =
        m_reportView->x() + m_reportView->frameWidth() + m_reportView->document()->documentMargin();
    return static_cast<int>(
        std::lround(start + metrics.horizontalAdvance(QLatin1Char('0')) * characters));
}

void ColumnEndsPage::placeMarker(int index, int columnEnd) {
    QFrame* marker = m_columnEnds[static_cast<std::size_t>(index)].marker;
    marker->move(characterBoundaryX(columnEnd), marker->y());
    marker->raise();
}

std::string ColumnEndsPage::reportText() {
    finishFilling();
    const QString plain = m_reportView->toPlainText();
    std::string text;
    text.reserve(static_cast<std::size_t>(plain.size()) +
                 static_cast<std::size_t>(m_reportView->document()->blockCount()));
    const QByteArray bytes = plain.toLatin1();
    for (const char c : bytes) {
        if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    return text;
}

namespace {

// Characters the box takes at once, and with each later turn of the event loop: a few screens,
// and then some thousand lines at a time, each a short pause only.
constexpr qsizetype kFirstFill = 32 * 1024;
constexpr qsizetype kLaterFill = 160 * 1024;

// The end of the line that holds position `from`, or the end of the text.
qsizetype endOfLineFrom(const QString& text, qsizetype from) {
    if (from >= text.size()) {
        return text.size();
    }
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), from);
    return lineEnd < 0 ? text.size() : lineEnd + 1;
}

}  // namespace

void ColumnEndsPage::setReportText(const std::string& text) {
    // CR LF line ends become the box's line breaks; reportText gives them back as CR LF.
    QString plain(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = plain.data();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        *out++ = QChar(static_cast<unsigned char>(c));
    }
    plain.truncate(out - plain.data());

    ++m_fillGeneration;
    m_pendingText.clear();
    m_pendingOffset = 0;
    m_reportView->document()->setUndoRedoEnabled(true);
    const qsizetype first = endOfLineFrom(plain, kFirstFill);
    if (first == plain.size()) {
        m_reportView->setPlainText(plain);
        return;
    }
    m_reportView->setPlainText(plain.left(first));
    m_pendingText = std::move(plain);
    m_pendingOffset = first;
    // Appending is not an edit of the operator's to undo.
    m_reportView->document()->setUndoRedoEnabled(false);
    const unsigned generation = m_fillGeneration;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_fillGeneration) {
            appendPendingText(kLaterFill);
        }
    });
}

void ColumnEndsPage::appendPendingText(qsizetype maximum) {
    if (m_pendingText.isEmpty()) {
        return;
    }
    const qsizetype end = endOfLineFrom(m_pendingText, m_pendingOffset + maximum);
    QTextCursor cursor(m_reportView->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(
        QStringView(m_pendingText).sliced(m_pendingOffset, end - m_pendingOffset).toString());
    m_pendingOffset = end;
    if (end == m_pendingText.size()) {
        m_pendingText.clear();
        m_pendingOffset = 0;
        m_reportView->document()->setUndoRedoEnabled(true);
        return;
    }
    const unsigned generation = m_fillGeneration;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == m_fillGeneration) {
            appendPendingText(kLaterFill);
        }
    });
}

bool ColumnEndsPage::eventFilter(QObject* watched, QEvent* event) {
    if (isFillingReport() && (watched == m_reportView || watched == m_reportView->viewport())) {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::ShortcutOverride:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::Drop:
                finishFilling();
                break;
            default:
                break;
        }
    }
    return ManagedWindow<QWidget>::eventFilter(watched, event);
}

void ColumnEndsPage::finishFilling() {
    if (!m_pendingText.isEmpty()) {
        ++m_fillGeneration;
        appendPendingText(m_pendingText.size());
    }
}

void ColumnEndsPage::saveColumnEnds() {
    WriteSettings(m_app);
}

void ColumnEndsPage::goBack() {
    m_app.windows().show<ReportFilePage>();
}

void ColumnEndsPage::goNext() {
    DepthSlicesPage& slices = m_app.windows().instance<DepthSlicesPage>();
    slices.rebuildSlices();
    m_app.windows().show<DepthSlicesPage>();
}

void ColumnEndsPage::cancelImport() {
    WindowRegistry& windows = m_app.windows();
    windows.close(*this);
    windows.close<ReportFilePage>();
}

void ColumnEndsPage::onClosing() {
    if (m_columnSettingsChanged &&
        m_app.message(QStringLiteral(" The Settings are changed !! SAVE ?"),
                      MessageButtons::YesNo) == MessageAnswer::Yes) {
        WriteSettings(m_app);
    }
}

}  // namespace tavmeli
