#include "app/import/ColumnEndsPage.h"

#include <QEvent>
#include <QFontDatabase>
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
namespace {

constexpr int kMarkerTop = 600;
constexpr int kMarkerWidth = 30;
constexpr int kMarkerHeight = 1755;
// Where the markers stand before any column end is applied, right of the text box's left edge.
constexpr int kMarkerRestOffset = 30;

QLabel* pageLabel(QWidget* page, const char* name, const char* text, const TwipsRect& rect) {
    auto* label = new QLabel(QString::fromLatin1(text), page);
    label->setObjectName(QString::fromLatin1(name));
    setGeometryTwips(*label, rect);
    return label;
}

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

void setBase(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, colour);
    widget->setPalette(palette);
}

}  // namespace

ColumnEndsPage::ColumnEndsPage(Application& context) : ManagedWindow<QWidget>(context) {
    setUpWizardPage(*this, "dlgContentTerramodel", "");

    Label3 = pageLabel(this, "Label3", "Place the column seperator between the data",
                       {120, 240, 3975, 375});

    TextEdit = new QPlainTextEdit(this);
    TextEdit->setObjectName(QStringLiteral("TextEdit"));
    TextEdit->setAccessibleName(QStringLiteral("Report data lines"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setKerning(false);
    TextEdit->setFont(fixed);
    TextEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TextEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setGeometryTwips(*TextEdit, 120, 600, 10275, 1695);
    // An edit of the operator's acts on the whole text, so a fill still under way ends first.
    TextEdit->installEventFilter(this);
    TextEdit->viewport()->installEventFilter(this);

    const std::array<QColor, 3> markerColours = {QColor(), QColor(0xFF, 0x00, 0x00),
                                                 QColor(0x00, 0x00, 0xFF)};
    const std::array<QColor, 3> boxColours = {QColor(), QColor(0xFF, 0xC0, 0xC0),
                                              QColor(0xC0, 0xFF, 0xFF)};
    const std::array<TwipsRect, 3> boxPlaces = {TwipsRect{}, TwipsRect{1080, 2640, 795, 315},
                                                TwipsRect{3660, 2580, 795, 315}};
    const std::array<TwipsRect, 3> scrollPlaces = {TwipsRect{}, TwipsRect{1920, 2640, 495, 255},
                                                   TwipsRect{4500, 2640, 495, 255}};

    Label1 = pageLabel(this, "Label1", "End Column 1", {0, 2640, 1395, 255});
    Label2 = pageLabel(this, "Label2", "End Column 2", {2580, 2640, 1035, 255});
    const std::array<QLabel*, 3> labels = {nullptr, Label1, Label2};
    for (int i = 1; i <= 2; ++i) {
        const QString suffix = QString::number(i);
        auto* marker = new QFrame(this);
        marker->setObjectName(QStringLiteral("FrameCol_") + suffix);
        marker->setFrameStyle(QFrame::NoFrame);
        marker->setAutoFillBackground(true);
        QPalette palette = marker->palette();
        palette.setColor(QPalette::Window, markerColours[static_cast<std::size_t>(i)]);
        marker->setPalette(palette);
        // The marker only shows; clicks go through to the text.
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometryTwips(*marker, 0, kMarkerTop, kMarkerWidth, kMarkerHeight);
        FrameCol[static_cast<std::size_t>(i)] = marker;

        auto* box = new QLineEdit(QStringLiteral("0"), this);
        box->setObjectName(QStringLiteral("TextCol_") + suffix);
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(QStringLiteral("End Column ") + suffix);
        setBase(box, boxColours[static_cast<std::size_t>(i)]);
        setGeometryTwips(*box, boxPlaces[static_cast<std::size_t>(i)]);
        labels[static_cast<std::size_t>(i)]->setBuddy(box);
        TextCol[static_cast<std::size_t>(i)] = box;

        auto* scroll = new QScrollBar(Qt::Horizontal, this);
        scroll->setObjectName(QStringLiteral("HScrollCol_") + suffix);
        scroll->setRange(0, kMaxColumnEnd);
        scroll->setSingleStep(1);
        scroll->setPageStep(1);
        scroll->setAccessibleName(QStringLiteral("End Column ") + suffix);
        setGeometryTwips(*scroll, scrollPlaces[static_cast<std::size_t>(i)]);
        HScrollCol[static_cast<std::size_t>(i)] = scroll;

        connect(scroll, &QScrollBar::valueChanged, this, [this, i] { HScrollCol_Change(i); });
        connect(box, &QLineEdit::textChanged, this, [this, i] { TextCol_Change(i); });
    }
    fitToText(Label3);
    fitBefore(Label1, TextCol[1]);
    fitBefore(Label2, TextCol[2]);
    // The labels lie behind the boxes they overlap.
    Label1->lower();
    Label2->lower();

    ComSaveSettings = new QPushButton(this);
    ComSaveSettings->setObjectName(QStringLiteral("ComSaveSettings"));
    ComSaveSettings->setAutoDefault(false);
    ComSaveSettings->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    ComSaveSettings->setIconSize(QSize(16, 16));
    ComSaveSettings->setAccessibleName(QStringLiteral("Save settings"));
    ComSaveSettings->setToolTip(QStringLiteral("Save settings"));
    setGeometryTwips(*ComSaveSettings, 5280, 2520, 375, 375);

    LabelFraConRegionsettings =
        pageLabel(this, "LabelFraConRegionsettings", "", {6480, 2280, 3915, 255});
    LabelFraConRegionsettings->setFont(appFont(8.25, true));
    QPalette hintPalette = LabelFraConRegionsettings->palette();
    hintPalette.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    LabelFraConRegionsettings->setPalette(hintPalette);
    LabelFraConRegionsettings->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    cmdBack = wizardButton(*this, "cmdBack", "Back", kBackButton);
    cmdNext = wizardButton(*this, "cmdNext", "Next", kNextButton);
    cmdCancel = wizardButton(*this, "cmdCancel", "Cancel", kCancelButton);
    Line1 = wizardRule(*this);

    connect(ComSaveSettings, &QPushButton::clicked, this, &ColumnEndsPage::ComSaveSettings_Click);
    connect(cmdBack, &QPushButton::clicked, this, &ColumnEndsPage::cmdBack_Click);
    connect(cmdNext, &QPushButton::clicked, this, &ColumnEndsPage::cmdNext_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &ColumnEndsPage::cmdCancel_Click);
}

void ColumnEndsPage::onOpened() {
    const ProgramInfo& program = m_app.services().program;
    m_loadCaption = program.title + QStringLiteral(" v:") +
                    QString::fromStdString(program.version.shortText()) +
                    QStringLiteral(" View Content");
    setWindowTitle(m_loadCaption);

    for (int i = 1; i <= 2; ++i) {
        moveTwips(*FrameCol[static_cast<std::size_t>(i)],
                  geometryTwips(*TextEdit).left + kMarkerRestOffset, kMarkerTop);
    }

    const LocaleInfo& locale = m_app.services().locale;
    m_thousandsSeparator = GetLocaleText(locale, std::to_string(kLocaleThousandsSeparator));
    m_decimalSeparator = GetLocaleText(locale, std::to_string(kLocaleDecimalSeparator));
    LabelFraConRegionsettings->setText(
        QString::fromStdString(numberFormatHint(m_thousandsSeparator, m_decimalSeparator)));
    fitToText(LabelFraConRegionsettings);

    readColumnSettings();
}

void ColumnEndsPage::readColumnSettings() {
    const SettingsReading reading = ReadSettingsFile(m_app, SettingsKeys::ColumnsOnly);
    for (const SettingAssignment& assignment : reading.assignments) {
        const int index = assignment.key == SettingKey::TextCol1 ? 1 : 2;
        HScrollCol[static_cast<std::size_t>(index)]->setValue(assignment.value);
    }
    if (!reading.complete) {
        m_app.message(QString::fromLatin1(kSettingsReadError));
        TextCol[1]->setText(QString::number(kDefaultColumnEnd1));
        TextCol[2]->setText(QString::number(kDefaultColumnEnd2));
        return;
    }
    m_columnSettingsChanged = false;
}

void ColumnEndsPage::HScrollCol_Change(int index) {
    const auto i = static_cast<std::size_t>(index);
    m_columnSettingsChanged = true;
    const auto value = static_cast<std::int16_t>(HScrollCol[i]->value());
    ColumnEnds& ends = m_app.state().columnEnds;
    (index == 1 ? ends.columnEnd1 : ends.columnEnd2) = value;
    TextCol[i]->setText(QString::number(value));
    placeMarker(index, value);
}

void ColumnEndsPage::TextCol_Change(int index) {
    const auto i = static_cast<std::size_t>(index);
    const ColumnBoxValue value = columnBoxValue(TextCol[i]->text().toStdString());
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
    ColumnEnds& ends = m_app.state().columnEnds;
    (index == 1 ? ends.columnEnd1 : ends.columnEnd2) = value.columnEnd;
    HScrollCol[i]->setValue(value.columnEnd);
    placeMarker(index, value.columnEnd);
    m_columnSettingsChanged = true;
}

int ColumnEndsPage::characterBoundaryX(int characters) const {
    // The text starts after the box's frame and the document's margin; every character of the
    // fixed-pitch font is equally wide.
    const QFontMetricsF metrics(TextEdit->font());
    const qreal start =
        TextEdit->x() + TextEdit->frameWidth() + TextEdit->document()->documentMargin();
    return static_cast<int>(
        std::lround(start + metrics.horizontalAdvance(QLatin1Char('0')) * characters));
}

void ColumnEndsPage::placeMarker(int index, int columnEnd) {
    QFrame* marker = FrameCol[static_cast<std::size_t>(index)];
    marker->move(characterBoundaryX(columnEnd), marker->y());
    marker->raise();
}

std::string ColumnEndsPage::textEditText() {
    finishFilling();
    const QString plain = TextEdit->toPlainText();
    std::string text;
    text.reserve(static_cast<std::size_t>(plain.size()) +
                 static_cast<std::size_t>(TextEdit->document()->blockCount()));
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

void ColumnEndsPage::setTextEditText(const std::string& text) {
    // CR LF line ends become the box's line breaks; textEditText gives them back as CR LF.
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
    TextEdit->document()->setUndoRedoEnabled(true);
    const qsizetype first = endOfLineFrom(plain, kFirstFill);
    if (first == plain.size()) {
        TextEdit->setPlainText(plain);
        return;
    }
    TextEdit->setPlainText(plain.left(first));
    m_pendingText = std::move(plain);
    m_pendingOffset = first;
    // Appending is not an edit of the operator's to undo.
    TextEdit->document()->setUndoRedoEnabled(false);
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
    QTextCursor cursor(TextEdit->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(
        QStringView(m_pendingText).sliced(m_pendingOffset, end - m_pendingOffset).toString());
    m_pendingOffset = end;
    if (end == m_pendingText.size()) {
        m_pendingText.clear();
        m_pendingOffset = 0;
        TextEdit->document()->setUndoRedoEnabled(true);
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
    if (textEditFilling() && (watched == TextEdit || watched == TextEdit->viewport())) {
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

void ColumnEndsPage::ComSaveSettings_Click() {
    WriteSettings(m_app);
}

void ColumnEndsPage::cmdBack_Click() {
    m_app.windows().show<ReportFilePage>();
}

void ColumnEndsPage::cmdNext_Click() {
    DepthSlicesPage& table = m_app.windows().instance<DepthSlicesPage>();
    table.BuildTable();
    m_app.windows().show<DepthSlicesPage>();
}

void ColumnEndsPage::cmdCancel_Click() {
    WindowRegistry& forms = m_app.windows();
    forms.close(*this);
    forms.close<ReportFilePage>();
}

void ColumnEndsPage::onClosing() {
    if (m_columnSettingsChanged &&
        m_app.message(QStringLiteral(" The Settings are changed !! SAVE ?"),
                      MessageButtons::YesNo) == MessageAnswer::Yes) {
        WriteSettings(m_app);
    }
}

}  // namespace tavmeli
