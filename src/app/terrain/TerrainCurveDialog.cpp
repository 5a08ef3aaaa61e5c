/*
 * Builds the dialog that makes a storage curve from a terrain model: a form of inputs beside a
 * preview of the model and of the curve. Typing restarts a short pause, while a finished edit, a
 * browsed file or another unit or level mode goes to followInputs() directly. Two background jobs
 * share one progress row with its Stop button. The jobs must exist before that row is built, and
 * the inputs before they are connected.
 */
#include "app/terrain/TerrainCurveDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>
#include <utility>

#include "app/BackgroundJob.h"
#include "app/RecentFiles.h"
#include "app/terrain/TerrainCurveModel.h"
#include "app/terrain/TerrainModelView.h"
#include "numbers/NumberFormatting.h"
#include "ui/FileDialogService.h"

namespace tavmeli {
namespace {

// Each edit starts this wait again: edits at 0, 300 and 500 ms are followed once, at 1100 ms,
// unless the box is left or Return is pressed sooner.
constexpr int kTypingPauseMs = 600;
constexpr int kProgressDelayMs = 300;
constexpr int kDefaultRows = 100;
constexpr int kMostRows = 1'000'000;

// A line edit with a label that names it for the keyboard (its mnemonic) and the screen reader.
QLineEdit* labelledEdit(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setAccessibleName(accessibleName);
    return edit;
}

QPushButton* browseButton(QWidget* parent, const char* name, const QString& accessibleName) {
    auto* button = new QPushButton(QStringLiteral("Browse…"), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAccessibleName(accessibleName);
    // A push button in a dialog is auto-default unless told otherwise, and Return in a box could
    // then open a file dialog.
    button->setAutoDefault(false);
    return button;
}

// Moves the widgets into a new borderless row, in the order given. The list must not be empty,
// since its first widget is read for the focus.
QWidget* rowOf(QWidget* parent, std::initializer_list<QWidget*> widgets) {
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) {
        widget->setParent(row);
        layout->addWidget(widget);
    }
    // The row's label leads the keyboard to its first control.
    row->setFocusProxy(*widgets.begin());
    return row;
}

}  // namespace

TerrainCurveDialog::TerrainCurveDialog(Application& app, std::function<bool()> showCurve)
    : ManagedWindow<QDialog>(app), m_showCurve(std::move(showCurve)) {
    setObjectName(QStringLiteral("terrainCurveDialog"));
    setWindowTitle(QStringLiteral("Curve from a terrain model"));
    setAccessibleName(windowTitle());
    // Both jobs are made before buildWorkRow(), which connects to their progress and asks whether
    // they run.
    m_readJob = new BackgroundJob(this);
    m_tableJob = new BackgroundJob(this);

    auto* form = new QFormLayout;
    buildInputs(*form);
    buildWorkRow(*form);
    auto* columns = new QHBoxLayout;
    columns->addLayout(form, 1);
    columns->addWidget(buildPreviews(), 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("terrainButtons"));
    m_okButton = m_buttons->button(QDialogButtonBox::Ok);
    m_okButton->setObjectName(QStringLiteral("terrainOk"));
    m_okButton->setAccessibleName(QStringLiteral("OK"));
    // The dialog opens with no terrain model named, so there is no curve to accept yet.
    m_okButton->setEnabled(false);
    QPushButton* cancel = m_buttons->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("terrainCancel"));
    cancel->setAccessibleName(QStringLiteral("Cancel"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &TerrainCurveDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &TerrainCurveDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(m_buttons);
    // Connected after all building, so that the starting values set on the way, such as the 100
    // rows or the checked step option, do not call followInputs() on a half-built dialog.
    connectInputs();
    resize(980, 600);
}

TerrainCurveDialog::~TerrainCurveDialog() {
    // The dialog's base hides it after this dialog's own parts are gone; the focus then leaving
    // a box must not reach them.
    const std::initializer_list<QObject*> inputs = {
        m_rasterEdit, m_boundaryEdit, m_stepEdit, m_topEdit, m_rowsBox, m_unitBox, m_stepOption};
    for (QObject* input : inputs) {
        // An input reaches the dialog in two ways, directly and through the typing pause, so both
        // connections are cut. An input added to connectInputs() belongs in the list above as
        // well.
        input->disconnect(this);
        input->disconnect(&m_typingPause);
    }
}

void TerrainCurveDialog::buildInputs(QFormLayout& form) {
    m_rasterEdit = labelledEdit(this, "terrainRaster", QStringLiteral("Terrain model"));
    m_rasterEdit->setPlaceholderText(QStringLiteral("a GeoTIFF or any raster GDAL reads"));
    m_rasterBrowse =
        browseButton(this, "terrainRasterBrowse", QStringLiteral("Browse for the terrain model"));
    form.addRow(QStringLiteral("&Terrain model:"), rowOf(this, {m_rasterEdit, m_rasterBrowse}));

    m_boundaryEdit = labelledEdit(this, "terrainBoundary", QStringLiteral("Boundary"));
    m_boundaryEdit->setPlaceholderText(QStringLiteral("optional: every valid cell counts"));
    m_boundaryBrowse =
        browseButton(this, "terrainBoundaryBrowse", QStringLiteral("Browse for the boundary"));
    form.addRow(QStringLiteral("&Boundary:"), rowOf(this, {m_boundaryEdit, m_boundaryBrowse}));

    m_unitBox = new QComboBox(this);
    m_unitBox->setObjectName(QStringLiteral("terrainVerticalUnit"));
    m_unitBox->setAccessibleName(QStringLiteral("Vertical unit"));
    m_unitBox->addItem(QStringLiteral("metres"));
    m_unitBox->addItem(QStringLiteral("feet"));
    form.addRow(QStringLiteral("&Vertical unit:"), m_unitBox);

    form.addRow(QStringLiteral("Levels:"), buildLevels());

    m_topEdit = labelledEdit(this, "terrainTop", QStringLiteral("Top (m)"));
    m_topEdit->setPlaceholderText(QStringLiteral("the highest cell"));
    form.addRow(QStringLiteral("T&op (m):"), m_topEdit);

    m_modelInfo = new QLabel(this);
    m_modelInfo->setObjectName(QStringLiteral("terrainModelInfo"));
    m_modelInfo->setWordWrap(true);
    // Selectable, so that the text can be copied out of the dialog.
    m_modelInfo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form.addRow(m_modelInfo);

    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("terrainProblem"));
    m_problem->setAccessibleName(QStringLiteral("Problem"));
    m_problem->setWordWrap(true);
    m_problem->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_problem->setStyleSheet(QStringLiteral("color: #b00020;"));
    m_problem->hide();
    form.addRow(m_problem);
}

// Offers two ways to set the levels, a step in metres or a number of rows. The step is chosen at
// the start, so the rows box begins disabled; the toggled handler in connectInputs() swaps the two
// boxes from then on.
QWidget* TerrainCurveDialog::buildLevels() {
    auto* levels = new QWidget(this);
    auto* grid = new QGridLayout(levels);
    grid->setContentsMargins(0, 0, 0, 0);
    m_stepOption = new QRadioButton(QStringLiteral("Every (m):"), levels);
    m_stepOption->setObjectName(QStringLiteral("terrainByStep"));
    m_stepOption->setChecked(true);
    m_stepEdit = labelledEdit(levels, "terrainStep", QStringLiteral("Step (m)"));
    // Written with the user's own separators, so with a decimal comma the box starts at 0,1 and
    // not 0.1.
    m_stepEdit->setText(
        QString::fromStdString(formatShortest(0.1, m_app.services().locale.numberSeparators())));
    m_rowsOption = new QRadioButton(QStringLiteral("In rows:"), levels);
    m_rowsOption->setObjectName(QStringLiteral("terrainByRows"));
    m_rowsBox = new QSpinBox(levels);
    m_rowsBox->setObjectName(QStringLiteral("terrainRows"));
    m_rowsBox->setAccessibleName(QStringLiteral("Number of rows"));
    // The spin box keeps the count within 2 and 1,000,000, whatever is typed.
    m_rowsBox->setRange(2, kMostRows);
    m_rowsBox->setValue(kDefaultRows);
    m_rowsBox->setEnabled(false);
    // The group lets one option be checked at a time, which is why listening to the step option
    // alone is enough to hear either choice.
    auto* choice = new QButtonGroup(levels);
    choice->addButton(m_stepOption);
    choice->addButton(m_rowsOption);
    grid->addWidget(m_stepOption, 0, 0);
    grid->addWidget(m_stepEdit, 0, 1);
    grid->addWidget(m_rowsOption, 1, 0);
    grid->addWidget(m_rowsBox, 1, 1);
    levels->setFocusProxy(m_stepOption);
    return levels;
}

// Builds the row that shows running work and lets the operator stop it. It starts hidden and is
// shown by the delay timer, so short work does not make it flash up.
void TerrainCurveDialog::buildWorkRow(QFormLayout& form) {
    m_workLabel = new QLabel(this);
    m_workLabel->setObjectName(QStringLiteral("terrainWork"));
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("terrainProgress"));
    m_progress->setRange(0, 100);
    m_progress->setAccessibleName(QStringLiteral("Progress"));
    m_stopButton = new QPushButton(QStringLiteral("&Stop"), this);
    m_stopButton->setObjectName(QStringLiteral("terrainStop"));
    m_stopButton->setAccessibleName(QStringLiteral("Stop"));
    m_stopButton->setAutoDefault(false);
    m_workRow = rowOf(this, {m_workLabel, m_progress, m_stopButton});
    m_workRow->setObjectName(QStringLiteral("terrainWorkRow"));
    // rowOf() gave the focus to the first widget, here a label, which takes no keyboard input; the
    // Stop button replaces it.
    m_workRow->setFocusProxy(m_stopButton);
    m_workRow->hide();
    form.addRow(m_workRow);
    m_progressDelay.setSingleShot(true);
    m_progressDelay.setInterval(kProgressDelayMs);
    connect(&m_progressDelay, &QTimer::timeout, this, [this] {
        // The work may have ended during the delay, so the jobs are asked again; with neither
        // running the row stays hidden.
        if (m_readJob->isRunning() || m_tableJob->isRunning()) {
            m_workRow->show();
        }
    });
    // Both jobs report to the same bar, which takes values from 0 to 100 and ignores others.
    for (BackgroundJob* job : {m_readJob, m_tableJob}) {
        connect(job, &BackgroundJob::progressed, m_progress, &QProgressBar::setValue);
    }
    connect(m_stopButton, &QPushButton::clicked, this, &TerrainCurveDialog::stopWork);
}

QWidget* TerrainCurveDialog::buildPreviews() {
    auto* previews = new QWidget(this);
    auto* layout = new QVBoxLayout(previews);
    layout->setContentsMargins(0, 0, 0, 0);
    m_modelView = new TerrainModelView(previews);
    m_modelView->setObjectName(QStringLiteral("terrainModelPreview"));
    m_modelView->setAccessibleName(QStringLiteral("Terrain model preview"));
    m_modelView->setPlaceholder(QStringLiteral("Choose a terrain model to see it here."));
    // The stretch factors of 3 here and 2 for the table share the height, so 500 pixels give about
    // 300 to the model and 200 to the curve.
    layout->addWidget(m_modelView, 3);

    m_curveModel = new TerrainCurveModel(m_app.services().locale.numberSeparators(), this);
    m_curveTable = new QTableView(previews);
    m_curveTable->setObjectName(QStringLiteral("terrainCurvePreview"));
    m_curveTable->setAccessibleName(QStringLiteral("Curve preview"));
    m_curveTable->setModel(m_curveModel);
    // Tab leaves the table for the next control; otherwise it would step through the cells, and a
    // long curve would hold the keyboard.
    m_curveTable->setTabKeyNavigation(false);
    m_curveTable->verticalHeader()->hide();
    m_curveTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_curveTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_curveTable, 2);
    return previews;
}

// Ties the inputs to followInputs(). Changes that come in quick succession, as keystrokes do, go
// through the single-shot pause; choices that are complete in themselves go there directly.
void TerrainCurveDialog::connectInputs() {
    m_typingPause.setSingleShot(true);
    m_typingPause.setInterval(kTypingPauseMs);
    connect(&m_typingPause, &QTimer::timeout, this, &TerrainCurveDialog::followInputs);
    for (QLineEdit* edit : {m_rasterEdit, m_boundaryEdit, m_stepEdit, m_topEdit}) {
        // textEdited comes from the user's editing and not from setText(), so a path filled in by
        // the program does not start the pause.
        connect(edit, &QLineEdit::textEdited, &m_typingPause, qOverload<>(&QTimer::start));
        // Return, or leaving a changed box, does not wait for the pause. Return pressed twice
        // calls followInputs() twice with the same text, so it must bear repeated calls.
        connect(edit, &QLineEdit::editingFinished, this, &TerrainCurveDialog::followInputs);
    }
    connect(m_unitBox, &QComboBox::currentIndexChanged, this, &TerrainCurveDialog::followInputs);
    // Checking the rows option unchecks this one, so byStep is false then. The boxes are switched
    // before followInputs(), which thus runs with the enabled box matching the choice.
    connect(m_stepOption, &QRadioButton::toggled, this, [this](bool byStep) {
        m_stepEdit->setEnabled(byStep);
        m_rowsBox->setEnabled(!byStep);
        followInputs();
    });
    // Holding an arrow of the box changes the value many times; each change restarts the pause, so
    // the steps between are not followed.
    connect(m_rowsBox, &QSpinBox::valueChanged, &m_typingPause, qOverload<>(&QTimer::start));
    connect(m_rowsBox, &QSpinBox::editingFinished, this, &TerrainCurveDialog::followInputs);
    connect(m_rasterBrowse, &QPushButton::clicked, this, &TerrainCurveDialog::browseForRaster);
    connect(m_boundaryBrowse, &QPushButton::clicked, this, &TerrainCurveDialog::browseForBoundary);
}

// Asks for an existing file and returns its name, or an empty string when the dialog was cancelled
// or failed. A failure is also told to the operator, a cancel is not. Callers take the empty
// string to mean that the box keeps its text.
QString TerrainCurveDialog::chooseFile(const QString& title, const QString& filter,
                                       const QString& current) {
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.title = title;
    request.filter = filter;
    request.options = FileDialogOption::PathMustExist | FileDialogOption::FileMustExist |
                      FileDialogOption::HideReadOnly;
    request.fileName = current;
    request.initialDir = m_app.recentFiles().startFolder();
    const FileDialogResult result = m_app.services().fileDialogs.show(request);
    switch (result.outcome) {
        case FileDialogOutcome::Chosen:
            // A chosen file's folder is noted in the recent files, which also supply the start
            // folder above, and this serves both the terrain model and the boundary.
            m_app.recentFiles().useFolderOf(result.fileName);
            return result.fileName;
        case FileDialogOutcome::Cancelled:
            break;
        case FileDialogOutcome::Failed:
            m_app.message(QStringLiteral("Error opening file"), MessageButtons::Ok,
                          MessageIcon::Exclamation);
            break;
    }
    return {};
}

void TerrainCurveDialog::browseForRaster() {
    // The filter is a row of pairs, a caption and then its patterns, parted by bars; semicolons
    // part the patterns within a pair.
    const QString path =
        chooseFile(QStringLiteral("Open Terrain Model"),
                   QStringLiteral("Terrain models|*.tif;*.tiff;*.vrt;*.img;*.asc;*.dem;*.nc;*.bil|"
                                  "All files|*"),
                   m_rasterEdit->text());
    if (!path.isEmpty()) {
        // setText() does not emit textEdited, so the new path has to be followed by the explicit
        // call after it.
        m_rasterEdit->setText(path);
        followInputs();
    }
}

void TerrainCurveDialog::browseForBoundary() {
    const QString path =
        chooseFile(QStringLiteral("Open Boundary"),
                   QStringLiteral("Polygons|*.geojson;*.json;*.shp;*.gpkg|All files|*"),
                   m_boundaryEdit->text());
    // Cancelling keeps the boundary already named. As the boundary is optional, it is taken away
    // by emptying the box, not through this dialog.
    if (!path.isEmpty()) {
        m_boundaryEdit->setText(path);
        followInputs();
    }
}

}  // namespace tavmeli
