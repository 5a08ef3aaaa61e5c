#pragma once

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

namespace tavmeli {

class ChartImageExport;
struct DailySheetHistory;

// What the daily sheet shows, in the texts the main window shows them in.
struct DailySheetContent {
    QString projectFileName;  // the file's name without its folder; empty when it has none
    QString readingTime;      // the date and time of the level
    QString levelText;        // empty while no level was answered
    QString volumeText;
    QString percentFullText;  // empty when the curve gives no full volume
    QString elevationUnit;
    QString volumeUnit;
    QString elevationHeading;
    QString volumeHeading;
    std::vector<std::pair<QString, QString>> rows;  // the curve table's cells
    QString footer;                                 // the program's name and version
    // The history's last days; with it, a page of them follows the curve's pages.
    std::shared_ptr<const DailySheetHistory> history;
};

// The operator's daily sheet on A4 portrait with margins: the project file's name, the level's
// date and time, the level, its stored volume and how full the reservoir is, the chart with the
// level bars, and the curve table in as many columns as fit side by side, on continuation pages
// only when the rows do not fit the first; a footer with the program's name and version and the
// page number on every page; with the history's days, a last page of them. All text is drawn as
// text.
class DailySheet {
  public:
    DailySheet(DailySheetContent content, const ChartImageExport& chart);

    // A4 portrait with 15 mm margins, at the resolution the chart is laid out at.
    static void setUpPage(QPagedPaintDevice& device, int dpi);

    // Paints every page on a device whose page is already set up; false when it cannot be painted.
    bool print(QPagedPaintDevice& device) const;
    // The sheet as a PDF document.
    QByteArray pdf(int dpi) const;

  private:
    struct Layout;
    Layout layoutFor(QPainter& painter) const;
    // Draws the head of the first page and returns where the table may start.
    double paintHead(QPainter& painter, const Layout& layout) const;
    void paintTable(QPainter& painter, const Layout& layout, std::size_t firstRow,
                    int rowsPerColumn, double top) const;
    void paintFooter(QPainter& painter, const Layout& layout, int page) const;

    DailySheetContent m_content;
    const ChartImageExport& m_chart;
};

}  // namespace tavmeli
