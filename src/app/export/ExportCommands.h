#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ui/LevelIndicatorOverlay.h"

class QAction;
class QMenu;
class QMenuBar;
class QPrinter;
class QWidget;

namespace tavmeli {

class Application;
class ChartImageExport;
class CurveChartView;
class CurveTableView;
class LevelIndicatorOverlay;
struct DailySheetContent;

// What the exports read from the main window; each part is only read. The level's answer, the
// reading time, the units and the project file come from the session.
struct ExportSources {
    CurveChartView& chart;
    CurveTableView& table;
    // The bars over the chart, children of barsParent as the chart is.
    const LevelIndicatorOverlay& bars;
    const QWidget& barsParent;
    // Where the project file dialogs start.
    std::function<QString()> projectFolder;
};

// File › Export (the curve as CSV, the chart as an image, the daily sheet as PDF), File › Print…
// and Print Preview… of the daily sheet, and Edit › Copy. Each export asks for the file first,
// then for any further choice in a small dialog, and writes through a temporary file and a rename:
// a failed export names the file in one message and leaves a file already there as it was. The
// commands are off until the main window shows a curve.
class ExportCommands final : public QObject {
    Q_OBJECT
  public:
    ExportCommands(Application& app, QWidget& window);

    // Appends the Export submenu, Print… and Print Preview… to the menu.
    void addToFileMenu(QMenu& fileMenu);
    // Appends the Edit menu with Copy to the bar.
    void addEditMenu(QMenuBar& bar);
    // The window's parts the commands read, once they are made.
    void readFrom(const ExportSources& sources);
    // On while the main window shows a curve.
    void setCurveShown(bool shown);

  public Q_SLOTS:
    void exportCurveCsv();
    void exportChartImage();
    void exportDailySheet();
    void printDailySheet();
    void previewDailySheet();
    // The chart as an image when it has the focus, a text box's selected text when it has, else
    // the table's selected cells as tab-separated text.
    void copySelection();

  private:
    // The name chosen in the save-file dialog; empty when it was cancelled.
    QString askExportFile(const QString& title, const QString& filter, const QString& extension);
    void writeExport(const QString& path, const QByteArray& bytes);
    ChartImageExport chartExport() const;
    // The shown bars in pixels of the chart; nothing while they are hidden.
    std::optional<LevelIndicatorOverlay::Places> barsOverChart() const;
    DailySheetContent sheetContent() const;
    // The page and document name the daily sheet is printed and previewed with.
    void setUpDailySheetPrinter(QPrinter& printer) const;

    Application& m_app;
    QWidget& m_window;
    std::optional<ExportSources> m_sources;
    QMenu* m_exportMenu = nullptr;
    QAction* m_csvAction = nullptr;
    QAction* m_imageAction = nullptr;
    QAction* m_sheetAction = nullptr;
    QAction* m_printAction = nullptr;
    QAction* m_previewAction = nullptr;
    QAction* m_copyAction = nullptr;
};

}  // namespace tavmeli
