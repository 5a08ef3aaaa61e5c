/*
 * Lets the operator set two column ends over the report's lines and cuts the text at them into
 * depth slices in the background. The settings model holds the values; each bar and box writes to
 * it and then updates the other and the marker, until a setter finds nothing to change and emits
 * no signal. Next hands a snapshot of the text and the column ends to the background step, whose
 * end callback restores the pointer, passes the slices on and then carries out a cancel or close
 * that was asked for meanwhile. While a cut runs, Back and a second Next are ignored, whereas
 * Cancel and closing first stop it.
 */
#include "app/import/ColumnEndsPage.h"

#include <QFontDatabase>
#include <QSignalBlocker>
#include <QStyle>
#include <cmath>
#include <memory>
#include <utility>

#include "app/SettingsStore.h"
#include "app/import/BackgroundStep.h"
#include "app/import/ColumnEndsGeometry.h"
#include "app/import/WizardPage.h"
#include "import/ColumnEndRules.h"
#include "import/DepthSlicer.h"
#include "settings/SettingsFormat.h"
#include "settings/SettingsModel.h"
#include "ui/AppFont.h"
#include "ui/DialogKeys.h"
#include "ui/FixedGeometry.h"
#include "ui/ReportLinesView.h"

namespace tavmeli {

namespace {

using namespace columnEndsLayout;

// A label whose text is wider than its place grows to the right, or to the left when it is
// aligned to the right, so the whole text shows.
void fitToText(QLabel* label) {
    const int needed = label->sizeHint().width();
    if (needed <= label->width()) {
        return;
    }
    // QRect's right() is the last pixel inside, so the 1 turns it into the edge that must stay
    // put. A right-aligned label at x 100, 50 wide, has right() 149; if it needs 80, it starts at
    // 150 - 80 = 70 and still ends at 150.
    const int left = label->alignment().testFlag(Qt::AlignRight)
                         ? label->geometry().right() + 1 - needed
                         : label->x();
    label->setGeometry(left, label->y(), needed, label->height());
}

// A label that runs under the box beside it takes a slightly smaller font until its text ends
// before the box.
void fitBefore(QLabel* label, const QWidget* box) {
    QFont font = label->font();
    // The size hint is asked again after each font change, so the loop stops at the first
    // quarter-point step that fits. At 7 points it gives up, and the label may then still reach
    // under the box.
    while (label->x() + label->sizeHint().width() > box->x() && font.pointSizeF() > 7.0) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        label->setFont(font);
    }
}

void setColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
    // Works on a copy of the palette and changes one role, so the widget's other colours stay as
    // they were.
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

ColumnEndsPage::ColumnEndsPage(Application& app) : ManagedWindow<QWidget>(app) {
    setUpWizardPage(*this, "dlgContentTerramodel", "");
    buildInstruction();
    buildReportView();
    // The editors come after the report view because sibling widgets created later lie on top, and
    // the markers have to show over the text.
    for (std::size_t i = 0; i < kColumnEnds.size(); ++i) {
        buildColumnEndEditor(static_cast<int>(i), kColumnEnds[i]);
    }
    buildSaveButton();
    buildHint();
    buildButtons();
    // The step makes itself a child of this page, so Qt deletes it with the page. The look's
    // remaining fields keep their defaults: an application-modal dialog, a busy bar, and input
    // held until the dialog shows.
    m_slicingStep = new BackgroundStep(
        *this, {"dlgCuttingReport", "cmdCancelCutting", QStringLiteral("Cutting the report"),
                QStringLiteral("Cutting the report into slices\u2026")});
}

ColumnEndsPage::~ColumnEndsPage() {
    // The step is a child object and still exists here, as children are deleted only in the base
    // class destructor. The end callback that would restore the pointer no longer reaches a page
    // being destroyed, so it is done here.
    if (m_slicingStep->isRunning()) {
        m_app.services().pointer.set(MousePointerShape::Normal);
    }
}

void ColumnEndsPage::setProgressDelay(std::chrono::milliseconds delay) {
    m_slicingStep->setProgressDelay(delay);
}

void ColumnEndsPage::buildInstruction() {
    m_instruction =
        placeAt(new QLabel(QStringLiteral("Place the column seperator between the data"), this),
                "Label3", kInstruction);
    fitToText(m_instruction);
}

void ColumnEndsPage::buildReportView() {
    m_reportView = placeAt(new ReportLinesView(this), "TextEdit", kReportView);
    m_reportView->setAccessibleName(QStringLiteral("Report data lines"));
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(9);
    fixed.setStyleHint(QFont::TypeWriter);
    // Kerning would shift characters by their neighbours, while characterBoundaryX() counts on one
    // equal advance for each.
    fixed.setKerning(false);
    m_reportView->setFont(fixed);
    // One row per line, cut at the box's edge: the column ends are placed by the number boxes
    // and scroll bars, not by scrolling the text.
    m_reportView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_reportView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ColumnEndsPage::buildColumnEndEditor(int index, const ColumnEndStyle& style) {
    const QString caption = QString::fromLatin1(style.caption);
    auto* label = placeAt(new QLabel(caption, this), style.labelName, style.labelPlace);
    // The index is 0-based here and in the handlers below; the settings model and editorOf() count
    // columns from 1, hence the index + 1 in the calls to the model.
    ColumnEndEditor& editor = m_columnEnds[static_cast<std::size_t>(index)];

    editor.marker = placeAt(new QFrame(this), style.markerName, kMarker);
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

    // Both signals are connected only after the range and the starting "0" are set, so building
    // the controls does not write to the settings.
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
    m_backButton = wizardButton(*this, "cmdBack", "&Back", wizardLayout::kBackButton);
    m_nextButton = wizardButton(*this, "cmdNext", "&Next", wizardLayout::kNextButton);
    m_cancelButton = wizardButton(*this, "cmdCancel", "&Cancel", wizardLayout::kCancelButton);
    wizardRule(*this);
    DialogKeys::install(*this, m_nextButton, m_cancelButton);

    connect(m_backButton, &QPushButton::clicked, this, &ColumnEndsPage::goBack);
    connect(m_nextButton, &QPushButton::clicked, this, &ColumnEndsPage::goNext);
    connect(m_cancelButton, &QPushButton::clicked, this, &ColumnEndsPage::cancelImport);
}

void ColumnEndsPage::onOpened() {
    const ProgramInfo& program = m_app.services().program;
    // Kept apart from the window title so that showing another report path replaces the former one
    // instead of adding to it.
    m_loadCaption = program.title + QStringLiteral(" v:") +
                    QString::fromStdString(program.version.shortText()) +
                    QStringLiteral(" View Content");
    setWindowTitle(m_loadCaption);

    for (const ColumnEndEditor& editor : m_columnEnds) {
        // The marker rests relative to where the view really is: with the view's left edge at 120
        // twips it stands at 150.
        moveTwips(*editor.marker, geometryTwips(*m_reportView).left + kMarkerRestOffset,
                  kMarker.top);
    }

    const NumberSeparators separators = m_app.services().locale.numberSeparators();
    m_numberFormatHint->setText(QString::fromStdString(numberFormatHint(separators)));
    fitToText(m_numberFormatHint);

    // The column ends as the settings hold them (read from settings.ini unless the reading is
    // current); a column end the reading moved off 0 has its marker at its boundary.
    readColumnEndsForEditor(m_app);
    for (int column = 1; column <= 2; ++column) {
        const std::int16_t value = m_app.settings().columnEnd(column);
        ColumnEndEditor& editor = editorOf(column);
        // With the signals blocked, filling in the stored values does not run the handlers, which
        // would hand them back to the settings as if the operator had edited them. The marker
        // therefore has to be placed by hand below.
        const QSignalBlocker barQuiet(editor.bar);
        const QSignalBlocker boxQuiet(editor.box);
        editor.bar->setValue(value);
        editor.box->setText(QString::number(value));
        // A column end of 0 leaves its marker at the resting place set above, not at the boundary
        // before the first character.
        if (value != 0) {
            placeMarker(column == 1 ? 0 : 1, value);
        }
    }
}

void ColumnEndsPage::showReportPathInCaption(const QString& path) {
    setWindowTitle(m_loadCaption + QStringLiteral(" => ") + path);
}

bool ColumnEndsPage::columnSettingsChanged() const {
    return m_app.settings().columnEndsChanged();
}

ColumnEndsPage::ColumnEndEditor& ColumnEndsPage::editorOf(int column) {
    return m_columnEnds[column == 1 ? std::size_t{0} : std::size_t{1}];
}

void ColumnEndsPage::setColumnEndText(int column, const QString& text) {
    editorOf(column).box->setText(text);
}

void ColumnEndsPage::setColumnEnd(int column, int value) {
    // The bar limits the value to 0 through kMaxColumnEnd, so a value outside is clamped without
    // the message that the number box would give.
    editorOf(column).bar->setValue(value);
}

void ColumnEndsPage::applyScrolledColumnEnd(int index) {
    const ColumnEndEditor& editor = m_columnEnds[static_cast<std::size_t>(index)];
    const int value = editor.bar->value();
    // The model takes the value first, because setting a different text runs applyTypedColumnEnd()
    // at once, inside this call. That handler sets the bar to the model's value, and an unchanged
    // value ends the round.
    m_app.settings().scrollColumnEnd(index + 1, value);
    editor.box->setText(QString::number(value));
    placeMarker(index, value);
}

void ColumnEndsPage::applyTypedColumnEnd(int index) {
    const ColumnEndEditor& editor = m_columnEnds[static_cast<std::size_t>(index)];
    SettingsModel& settings = m_app.settings();
    // A refused text returns before the bar and the marker are touched, so both keep their former
    // place while the box still holds what was typed.
    switch (settings.typeColumnEnd(index + 1, editor.box->text().toStdString())) {
        case SettingsModel::TypedColumnEnd::TooBig:
            m_app.message(QStringLiteral("Value too big: max.= ") + QString::number(kMaxColumnEnd));
            return;
        case SettingsModel::TypedColumnEnd::Negative:
            m_app.message(QStringLiteral("Value too small: min.= 0"));
            return;
        case SettingsModel::TypedColumnEnd::Accepted:
            break;
    }
    // The number is read back from the model, which parsed the text, so the bar and marker follow
    // what was stored. If the bar moves, its handler also rewrites the box as a plain number.
    const std::int16_t value = settings.columnEnd(index + 1);
    editor.bar->setValue(value);
    // Needed when the bar already shows the value: it then emits no signal, and nothing else would
    // place the marker.
    placeMarker(index, value);
}

int ColumnEndsPage::characterBoundaryX(int characters) const {
    // The text starts after the box's frame and its margin; every character of the fixed-pitch
    // font is equally wide.
    const QFontMetricsF metrics(m_reportView->font());
    const qreal start =
        m_reportView->x() + m_reportView->frameWidth() + ReportLinesView::kTextMargin;
    // Rounds once, after multiplying, so that the error does not grow along the line. With a start
    // of 12 and an advance of 6.6, 50 characters end at 342; an advance rounded to 7 first would
    // give 362.
    return static_cast<int>(
        std::lround(start + metrics.horizontalAdvance(QLatin1Char('0')) * characters));
}

void ColumnEndsPage::placeMarker(int index, int columnEnd) {
    QFrame* marker = m_columnEnds[static_cast<std::size_t>(index)].marker;
    marker->move(characterBoundaryX(columnEnd), marker->y());
    // When both column ends share a boundary, the marker placed last is the one seen.
    marker->raise();
}

std::string ColumnEndsPage::reportText() const {
    return m_reportView->lines().wholeText();
}

const KeptLinesText& ColumnEndsPage::reportLines() const {
    return m_reportView->lines();
}

void ColumnEndsPage::setReportText(std::string text, KeptLineNumbers reportLineNumbers) {
    // A cut of the text before is of no use now.
    m_slicingStep->stop();
    // The numbers are replaced together with the text they belong to; when none are given the list
    // is empty, and reportLineOf() finds no line.
    m_reportLineNumbers = std::move(reportLineNumbers);
    m_reportView->setText(std::move(text));
}

std::optional<std::size_t> ColumnEndsPage::reportLineOf(std::size_t keptLine) const {
    // The box holds one line more than it has lines ended by CR LF.
    const std::size_t lines = m_reportView->lines().lineCount() - 1;
    // Three kept lines, each ended by CR LF, count as 4 in the box, so 4 - 1 matches three
    // numbers. With one line deleted, 2 differs from 3 and no number is given, since the later
    // lines would be named wrongly. An edit within a line keeps the count and the numbers.
    if (keptLine >= m_reportLineNumbers.size() || lines != m_reportLineNumbers.size()) {
        return std::nullopt;
    }
    return m_reportLineNumbers.at(keptLine);
}

void ColumnEndsPage::saveColumnEnds() {
    writeSettingsFile(m_app);
}

void ColumnEndsPage::goBack() {
    if (m_slicingStep->isRunning()) {
        return;
    }
    emit backRequested();
}

void ColumnEndsPage::goNext() {
    // Enter pressed again while the text is cut starts no second cut.
    if (m_slicingStep->isRunning()) {
        return;
    }
    // Stays set until the end callback below, or the destructor if the page goes first.
    m_app.services().pointer.set(MousePointerShape::Hourglass);
    emit cutStarted();
    // The work cuts a snapshot of the text as it stands (the kept text itself, shared, while it
    // is unedited), at the column ends of the moment, into a list of its own that the slice page
    // takes whole; a stopped cut's list is dropped.
    std::shared_ptr<const std::string> text = reportLines().wholeTextSnapshot();
    // A copy, so the work does not read the settings from its own thread while the program may
    // change them.
    const ColumnEnds columns = m_app.settings().columnEnds;
    m_slicingStep->run(
        [text, columns](JobControl& control) {
            auto slices = std::make_shared<DepthSliceList>();
            const SliceBuild build = buildDepthSlices(*text, columns, *slices, &control.stopFlag());
            // The list becomes const as it leaves the work, so from here on it can be shared
            // between pages without being copied or changed.
            return std::make_pair(build, std::shared_ptr<const DepthSliceList>(std::move(slices)));
        },
        [this](const std::pair<SliceBuild, std::shared_ptr<const DepthSliceList>>& cut,
               bool stopped) {
            m_app.services().pointer.set(MousePointerShape::Normal);
            // A cut that ran to its end is handed on whatever its outcome, which the SliceBuild
            // carries; only a stopped one is dropped. After the dialog's own Cancel neither flag
            // below is set, and the page simply stays open.
            if (!stopped) {
                emit slicesCut(cut.first, cut.second);
            }
            // Each flag is cleared as it is read, before anything acts on it, so it cannot affect
            // a later cut. A cancel wins over a close: it asks for both pages to be unloaded, so
            // the close request is dropped.
            if (std::exchange(m_cancelAfterStep, false)) {
                m_closeAfterStep = false;
                emit cancelled();
            } else if (std::exchange(m_closeAfterStep, false)) {
                m_app.windows().close(*this);
            }
        });
}

void ColumnEndsPage::cancelImport() {
    if (m_slicingStep->isRunning()) {
        // Set before the stop is asked for, so the cut's end finds it and emits cancelled() then.
        m_cancelAfterStep = true;
        m_slicingStep->stop();
        return;
    }
    emit cancelled();
}

void ColumnEndsPage::closeEvent(QCloseEvent* event) {
    if (m_slicingStep->isRunning()) {
        // The page closes once the cut has stopped.
        event->ignore();
        // Ignoring the event keeps the page alive for the end callback, which sees this flag and
        // closes the page through the window manager.
        m_closeAfterStep = true;
        m_slicingStep->stop();
        return;
    }
    ManagedWindow<QWidget>::closeEvent(event);
}

void ColumnEndsPage::onClosing() {
    settleColumnEnds(m_app);
}

}  // namespace tavmeli
