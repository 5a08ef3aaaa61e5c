/*
 * Connects the menu commands for exporting, printing and copying to what the main window shows.
 * The window's parts arrive through readFrom; until then m_sources is empty, the actions stay
 * disabled and the slots return at once. A file export asks for a path, builds the bytes in memory
 * and hands them to writeExport, the one place that writes and reports a failed write. The PDF,
 * the printout and the preview share sheetContent and chartExport, so they show the same data,
 * while Copy goes by the widget that has the window's focus.
 */
#include "app/export/ExportCommands.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "app/Application.h"
#include "app/FailedWriteReason.h"
#include "app/export/ChartImageExport.h"
#include "app/export/DailySheet.h"
#include "app/export/DailySheetHistory.h"
#include "app/export/ExportOptionsDialog.h"
#include "app/session/HistoryRecording.h"
#include "curve/CurveAxisRange.h"
#include "curve/CurveCsv.h"
#include "numbers/NumberText.h"
#include "platform/FileStore.h"
#include "query/PercentFull.h"
#include "terrain/CapacityCurveText.h"
#include "ui/CurveChartView.h"
#include "ui/CurveTableView.h"

namespace tavmeli {
namespace {

// The object name identifies the action independently of its caption, which carries the mnemonic
// and may change.
QAction* addEntry(QMenu& menu, const char* name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

// The selected cells of the table as rows of tab-separated texts, LF after each row but the
// last; cells inside the selection's bounds that are not selected stay empty. The current cell
// when nothing is selected.
QString selectedCellsText(const QAbstractItemView& table) {
    QModelIndexList cells = table.selectionModel()->selectedIndexes();
    if (cells.isEmpty() && table.currentIndex().isValid()) {
        cells.append(table.currentIndex());
    }
    if (cells.isEmpty()) {
        return {};
    }
    // The selection model gives the indexes in no particular order, so the bounds are found by
    // looking at every cell, starting from the first.
    int top = cells.first().row();
    int bottom = top;
    int left = cells.first().column();
    int right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    // Sized to the bounds and filled with empty texts, so gaps keep their columns. Cells (2,0) and
    // (4,1) give a grid of 3 rows by 2 columns: the first cell's text lands at [0][0], the
    // second's at [2][1], and the middle row is a lone tab.
    QList<QStringList> grid(bottom - top + 1, QStringList(right - left + 1));
    for (const QModelIndex& cell : cells) {
        grid[cell.row() - top][cell.column() - left] = cell.data(Qt::DisplayRole).toString();
    }
    QStringList lines;
    lines.reserve(grid.size());
    for (const QStringList& row : grid) {
        lines.append(row.join(QLatin1Char('\t')));
    }
    return lines.join(QLatin1Char('\n'));
}

// The curve with a third column, the flooded area at each row to a tenth of a square metre,
// written with "." as CSV numbers are.
std::string curveCsvTextWithAreas(const StorageCurve& curve, const std::vector<double>& areas) {
    // Needs an area for every row of the curve, in the same order, as areas is indexed by the
    // curve's row without a check.
    std::string text = "elevation,volume,area\n";
    // An estimate of the bytes per row that saves reallocations; longer rows still fit, as the
    // string grows.
    text.reserve(text.size() + curve.size() * 36);
    for (std::size_t row = 0; row < curve.size(); ++row) {
        const CurveRowView cells = curve[row];
        text += curveCsvCell(cells.elevation);
        text += ',';
        text += curveCsvCell(cells.volume);
        text += ',';
        text += capacityNumberText(areas[row], 1, NumberSeparators::point());
        text += '\n';
    }
    return text;
}

}  // namespace

// The window becomes the QObject parent and so deletes this object; the application must outlive
// it, being held by reference.
ExportCommands::ExportCommands(Application& app, QWidget& window)
    : QObject(&window), m_app(app), m_window(window) {}

// ExportSources has reference members and cannot be assigned, so emplace builds it anew. The
// widgets referred to must live as long as the commands may run. This enables nothing by itself:
// setCurveShown(true) has to follow.
void ExportCommands::readFrom(const ExportSources& sources) {
    m_sources.emplace(sources);
}

void ExportCommands::addToFileMenu(QMenu& fileMenu) {
    m_exportMenu = new QMenu(QStringLiteral("&Export"), &fileMenu);
    m_exportMenu->setObjectName(QStringLiteral("fileExportMenu"));
    m_exportMenu->menuAction()->setObjectName(QStringLiteral("fileExportMenuAction"));
    m_csvAction = addEntry(*m_exportMenu, "exportCurveCsv", QStringLiteral("Curve as &CSV…"));
    m_imageAction = addEntry(*m_exportMenu, "exportChartImage", QStringLiteral("Chart as &image…"));
    m_sheetAction =
        addEntry(*m_exportMenu, "exportDailySheet", QStringLiteral("&Daily sheet as PDF…"));
    fileMenu.addMenu(m_exportMenu);

    m_printAction = new QAction(QStringLiteral("&Print…"), &fileMenu);
    m_printAction->setObjectName(QStringLiteral("filePrint"));
    m_printAction->setShortcut(QKeySequence::Print);
    m_previewAction = new QAction(QStringLiteral("Print Pre&view…"), &fileMenu);
    m_previewAction->setObjectName(QStringLiteral("filePrintPreview"));
    fileMenu.addActions({m_printAction, m_previewAction});

    connect(m_csvAction, &QAction::triggered, this, &ExportCommands::exportCurveCsv);
    connect(m_imageAction, &QAction::triggered, this, &ExportCommands::exportChartImage);
    connect(m_sheetAction, &QAction::triggered, this, &ExportCommands::exportDailySheet);
    connect(m_printAction, &QAction::triggered, this, &ExportCommands::printDailySheet);
    connect(m_previewAction, &QAction::triggered, this, &ExportCommands::previewDailySheet);
    // Disables the entries just made. m_copyAction may still be null here, which setCurveShown
    // allows for.
    setCurveShown(false);
}

void ExportCommands::addEditMenu(QMenuBar& bar) {
    auto* editMenu = new QMenu(QStringLiteral("&Edit"), &bar);
    editMenu->setObjectName(QStringLiteral("editMenu"));
    editMenu->menuAction()->setObjectName(QStringLiteral("editMenuAction"));
    m_copyAction = addEntry(*editMenu, "editCopy", QStringLiteral("&Copy"));
    m_copyAction->setShortcut(QKeySequence::Copy);
    bar.addMenu(editMenu);
    connect(m_copyAction, &QAction::triggered, this, &ExportCommands::copySelection);
    setCurveShown(false);
}

// A request to enable before readFrom counts as false and is not remembered, so it must be
// repeated once the sources are there.
void ExportCommands::setCurveShown(bool shown) {
    shown = shown && m_sources.has_value();
    for (QAction* action : {m_csvAction, m_imageAction, m_sheetAction, m_printAction,
                            m_previewAction, m_copyAction}) {
        // The File entries and Copy are made by separate calls, in either order, so some pointers
        // can still be null.
        if (action != nullptr) {
            action->setEnabled(shown);
        }
    }
}

// Dereferences m_sources for the starting folder, so callers check it first. A failed dialog is
// reported here and then gives an empty name just as a cancelled one does; callers simply stop on
// empty and add no message.
QString ExportCommands::askExportFile(const QString& title, const QString& filter,
                                      const QString& extension) {
    const QFileInfo project(m_app.session().document().shownFileName());
    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.title = title;
    request.filter = filter;
    request.defaultExt = extension;
    request.options = FileDialogOption::OverwritePrompt | FileDialogOption::PathMustExist;
    // Starts beside the project file when it has a name and its folder still exists, otherwise in
    // the folder the main window supplies.
    request.initialDir = project.fileName().isEmpty() || !project.absoluteDir().exists()
                             ? m_sources->projectFolder()
                             : project.absolutePath();
    // Suggests the project's name with the export's extension. completeBaseName drops only the
    // last suffix, so a project "lake.v2.txt" exported as CSV is offered as "lake.v2.csv".
    if (!project.fileName().isEmpty()) {
        request.fileName = project.completeBaseName() + QLatin1Char('.') + extension;
    }
    const FileDialogResult chosen = m_app.services().fileDialogs.show(request);
    if (chosen.outcome == FileDialogOutcome::Failed) {
        m_app.message(QStringLiteral("The file to export to could not be chosen."),
                      MessageButtons::Ok, MessageIcon::Exclamation);
    }
    return chosen.outcome == FileDialogOutcome::Chosen ? chosen.fileName : QString();
}

// Empty bytes mean the export produced nothing; they bypass replaceFileContent, so an existing
// file is not replaced by an empty one.
void ExportCommands::writeExport(const QString& path, const QByteArray& bytes) {
    const FileWrite written =
        bytes.isEmpty()
            ? FileWrite{}
            : replaceFileContent(path, std::string_view(bytes.constData(),
                                                        static_cast<std::size_t>(bytes.size())));
    if (written) {
        return;
    }
    m_app.services().messages.showWithInformativeText(
        QStringLiteral("Could not write %1; a file already there is left as it was.")
            .arg(QDir::toNativeSeparators(path)),
        failedWriteReason(written.problem), MessageButtons::Ok, MessageIcon::Exclamation);
}

void ExportCommands::exportCurveCsv() {
    // The slots are public and can be called without their action, so being disabled in the menu
    // is not enough to guarantee sources.
    if (!m_sources) {
        return;
    }
    const QString path =
        askExportFile(QStringLiteral("Export Curve as CSV"),
                      QStringLiteral("CSV file (*.csv)|*.csv"), QStringLiteral("csv"));
    if (path.isEmpty()) {
        return;
    }
    // A curve made from a terrain model, shown unchanged, also gives its flooded areas.
    const StorageCurve& curve = m_app.curveModel().curve();
    // Null when there are no areas for the curve, which selects the two-column text. Holding the
    // shared pointer keeps the vector alive while the text is built.
    const std::shared_ptr<const std::vector<double>> areas = m_app.session().curveAreas();
    const std::string text = areas ? curveCsvTextWithAreas(curve, *areas) : curveCsvText(curve);
    writeExport(path, QByteArray::fromStdString(text));
}

// The places are relative to barsParent, while the image is drawn in the chart's own pixels. With
// the chart at (40, 10) in the parent, a bar at (50, 30) moves to (10, 20). mapTo requires
// barsParent to be an ancestor of the chart.
std::optional<LevelIndicatorOverlay::Places> ExportCommands::barsOverChart() const {
    std::optional<LevelIndicatorOverlay::Places> places = m_sources->bars.shownPlaces();
    if (places) {
        const QPoint chartOrigin = m_sources->chart.mapTo(&m_sources->barsParent, QPoint(0, 0));
        places->horizontal.translate(-chartOrigin);
        places->vertical.translate(-chartOrigin);
    }
    return places;
}

ChartImageExport ExportCommands::chartExport() const {
    return ChartImageExport(m_sources->chart, barsOverChart());
}

void ExportCommands::exportChartImage() {
    if (!m_sources) {
        return;
    }
    const QString path = askExportFile(
        QStringLiteral("Export Chart as Image"),
        QStringLiteral(
            "PNG image (*.png)|*.png|SVG drawing (*.svg)|*.svg|PDF document (*.pdf)|*.pdf"),
        QStringLiteral("png"));
    if (path.isEmpty()) {
        return;
    }
    const ChartImageExport chart = chartExport();
    // The format follows from the chosen path, not from the filter picked in the dialog.
    const ChartImageFormat format = ChartImageExport::formatFor(path);
    // Only PNG goes on to the size dialog; SVG and PDF are written directly.
    if (format != ChartImageFormat::Png) {
        writeExport(path, chart.encode(format));
        return;
    }
    ExportOptionsDialog options(&m_window, chart.shownSize(), chart.defaultImageSize());
    if (options.exec() != QDialog::Accepted) {
        return;
    }
    writeExport(path, chart.png(options.imageSize()));
}

// Gathers the sheet's data as texts, so the sheet can be laid out without going back to the
// session or the model. The numbers formatted here and the history use one set of separators,
// taken once at the start.
DailySheetContent ExportCommands::sheetContent() const {
    const NumberSeparators format = m_app.services().locale.numberSeparators();
    const StorageCurveModel& model = m_app.curveModel();
    DailySheetContent content;
    const ProjectSession& session = m_app.session();
    content.projectFileName = QFileInfo(session.document().shownFileName()).fileName();
    content.readingTime = session.readingTimeText();
    // Without a last answer, the level, volume and percentage are not filled in.
    if (const std::optional<VolumeAnswer>& marked = session.lastAnswer()) {
        content.levelText = QString::fromStdString(formatFixed3(marked->level, format));
        content.volumeText = QString::fromStdString(formatFixed3(marked->volume, format));
        // The volume at the curve's last end counts as full. The percentage is left out when that
        // end gives no value or percentFull has no result, while level and volume still appear.
        const std::optional<double> full = curveEndValue(
            m_sources->chart.curveEnds(), CurveEnd::Last, CurveColumn::Volume, format);
        if (const auto percent = full ? percentFull(marked->volume, *full) : std::nullopt) {
            // In the decimal sign of the level and the volume beside it.
            content.percentFullText = QString::fromStdString(formatPercent(*percent, format));
        }
    }
    const UnitCaptions units = m_app.session().unitCaptions();
    content.elevationUnit = QString::fromStdString(units.elevation);
    content.volumeUnit = QString::fromStdString(units.volume);
    content.elevationHeading =
        model.headerData(StorageCurveModel::ElevationColumn, Qt::Horizontal, Qt::DisplayRole)
            .toString();
    content.volumeHeading =
        model.headerData(StorageCurveModel::VolumeColumn, Qt::Horizontal, Qt::DisplayRole)
            .toString();
    // The cells are taken as the model's display texts, so the numbers read as the model presents
    // them.
    const int rows = model.rowCount();
    content.rows.reserve(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        content.rows.emplace_back(
            model.index(row, StorageCurveModel::ElevationColumn).data().toString(),
            model.index(row, StorageCurveModel::VolumeColumn).data().toString());
    }
    const ProgramInfo& program = m_app.services().program;
    content.footer =
        program.title + QLatin1Char(' ') + QString::fromStdString(program.version.shortText());
    // A session without a history leaves content.history unset.
    if (HistoryRecording* history = m_app.session().history()) {
        content.history =
            std::make_shared<const DailySheetHistory>(dailySheetHistory(*history, format));
    }
    return content;
}

void ExportCommands::exportDailySheet() {
    if (!m_sources) {
        return;
    }
    const QString path =
        askExportFile(QStringLiteral("Export Daily Sheet as PDF"),
                      QStringLiteral("PDF document (*.pdf)|*.pdf"), QStringLiteral("pdf"));
    if (path.isEmpty()) {
        return;
    }
    // A long curve takes a while: about 20 ms a page.
    MousePointer& pointer = m_app.services().pointer;
    // Set before the content is gathered, as that and the layout both take time, and reset before
    // writeExport, which may open a message box that should not appear under an hourglass.
    pointer.set(MousePointerShape::Hourglass);
    const ChartImageExport chart = chartExport();
    const DailySheet sheet(sheetContent(), chart);
    const QByteArray bytes = sheet.pdf(m_sources->chart.logicalDpiX());
    pointer.set(MousePointerShape::Normal);
    writeExport(path, bytes);
}

// Shared by printing and preview, so both lay the sheet out on the same page. Called before the
// dialog is made, so the dialog opens with this setup.
void ExportCommands::setUpDailySheetPrinter(QPrinter& printer) const {
    // Laid out at the chart's resolution, so the chart's text keeps its size on the page.
    DailySheet::setUpPage(printer, m_sources->chart.logicalDpiX());
    printer.setDocName(QStringLiteral("Daily sheet"));
}

void ExportCommands::printDailySheet() {
    if (!m_sources) {
        return;
    }
    // The sheet's content is gathered before the dialog opens, so it holds the values from the
    // moment the command was chosen.
    const ChartImageExport chart = chartExport();
    const DailySheet sheet(sheetContent(), chart);
    QPrinter printer(QPrinter::ScreenResolution);
    setUpDailySheetPrinter(printer);
    QPrintDialog dialog(&printer, &m_window);
    dialog.setObjectName(QStringLiteral("printDialog"));
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    // Shown only once the dialog is accepted, and reset before a failure is reported, so the
    // message box has the normal pointer.
    m_app.services().pointer.set(MousePointerShape::Hourglass);
    const bool printed = sheet.print(printer);
    m_app.services().pointer.set(MousePointerShape::Normal);
    if (!printed) {
        m_app.message(QStringLiteral("The daily sheet could not be printed."), MessageButtons::Ok,
                      MessageIcon::Exclamation);
    }
}

void ExportCommands::previewDailySheet() {
    if (!m_sources) {
        return;
    }
    const ChartImageExport chart = chartExport();
    const DailySheet sheet(sheetContent(), chart);
    QPrinter printer(QPrinter::ScreenResolution);
    setUpDailySheetPrinter(printer);
    QPrintPreviewDialog preview(&printer, &m_window);
    preview.setObjectName(QStringLiteral("printPreviewDialog"));
    // The dialog emits paintRequested when it first needs pages and again when the page settings
    // change, so one sheet is painted repeatedly. Capturing it by reference works because exec
    // returns only after the dialog closes and sheet is declared before preview, hence destroyed
    // after it.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&sheet](QPrinter* target) { sheet.print(*target); });
    preview.exec();
}

void ExportCommands::copySelection() {
    if (!m_sources) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Edit › Copy chosen from the menu while a text box has the focus copies its selected text,
    // as Ctrl+C there does.
    if (auto* box = qobject_cast<QLineEdit*>(m_window.focusWidget())) {
        box->copy();
        return;
    }
    if (m_window.focusWidget() == &m_sources->chart) {
        const ChartImageExport chart = chartExport();
        clipboard->setImage(chart.image(chart.shownSize()));
        return;
    }
    const QString text = selectedCellsText(m_sources->table);
    // With no selected and no current cell, the clipboard keeps what it held.
    if (!text.isEmpty()) {
        clipboard->setText(text);
    }
}

}  // namespace tavmeli
