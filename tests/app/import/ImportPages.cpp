/*
 * Writes the import tests' input files, drives the pages by mouse clicks and turns what they show
 * into plain values. A test puts settings.ini into the TestApp's folder first; loadReport or
 * importThroughPages then takes a report through the pages. Next starts work that ends later, so
 * both wait with waitForWork before they look up the page that follows. The lookups by column
 * number and rowsOf serve the checks afterwards.
 */
#include "ImportPages.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QtTest>

#include "../ImportSteps.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "settings/SettingsFormat.h"
#include "support/WidgetLookup.h"

namespace tavmeli {

using testing::child;

// WriteOnly truncates, so earlier content is replaced. A failed QVERIFY marks the test as failed
// but returns from this helper alone; the caller goes on.
void writeFile(const QString& path, const std::string& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string readFile(const QString& path) {
    QFile file(path);
    // An unreadable file gives the text "missing", which stands out in a failed comparison where
    // an empty string would look like an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("missing");
}

void writeSettings(testing::TestApp& app, std::int16_t c1, std::int16_t c2) {
    writeFile(app.pathInFolder(QStringLiteral("settings.ini")),
              formatSettings({c1, c2}, CalibrationOffsets{}));
}

ColumnEndsPage& loadReport(testing::TestApp& app, const std::string& report) {
    const QString path = app.pathInFolder(QStringLiteral("report.txt"));
    writeFile(path, report);
    ReportFilePage& browse = testing::openImport(app);
    child<QLineEdit>(browse, "txtFile").setText(path);
    QTest::mouseClick(&child<QPushButton>(browse, "cmdNext"), Qt::LeftButton);
    testing::waitForWork(app);
    return *app.windows().find<ColumnEndsPage>();
}

void click(const QWidget& page, const char* button) {
    QTest::mouseClick(&child<QPushButton>(page, button), Qt::LeftButton);
}

void importThroughPages(testing::TestApp& app, const QWidget& mainWindow, const QString& report) {
    child<QAction>(mainWindow, "mnuDownloadTerramodel").trigger();
    ReportFilePage& browse = *app.windows().find<ReportFilePage>();
    child<QLineEdit>(browse, "txtFile").setText(report);
    click(browse, "cmdNext");
    testing::waitForWork(app);
    click(*app.windows().find<ColumnEndsPage>(), "cmdNext");
    testing::waitForWork(app);
    click(*app.windows().find<DepthSlicesPage>(), "cmdNext");
    testing::waitForWork(app);
}

QLineEdit& columnBox(const QWidget& page, int column) {
    // Any number other than 1 means the second column, here and in the two lookups below.
    return child<QLineEdit>(page, column == 1 ? "TextCol_1" : "TextCol_2");
}

QScrollBar& columnBar(const QWidget& page, int column) {
    return child<QScrollBar>(page, column == 1 ? "HScrollCol_1" : "HScrollCol_2");
}

QFrame& columnMarker(const QWidget& page, int column) {
    return child<QFrame>(page, column == 1 ? "FrameCol_1" : "FrameCol_2");
}

std::vector<std::vector<std::string>> rowsOf(const QTableView& table) {
    const QAbstractItemModel& model = *table.model();
    std::vector<std::vector<std::string>> rows(1);
    for (int c = 0; c < model.columnCount(); ++c) {
        rows[0].push_back(model.headerData(c, Qt::Horizontal, Qt::DisplayRole)
                              .toString()
                              .toLatin1()
                              .toStdString());
    }
    for (int r = 0; r < model.rowCount(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < model.columnCount(); ++c) {
            // Characters outside Latin-1 come out as "?", so expected values must keep to that
            // set.
            row.push_back(model.index(r, c).data().toString().toLatin1().toStdString());
        }
        // Model row r lands at rows[r + 1], because rows[0] holds the headers; a model without
        // rows still gives that one entry.
        rows.push_back(row);
    }
    return rows;
}

std::string longReportText(int lines) {
    std::string text;
    for (int i = 0; i < lines; ++i) {
        // For i = 0 this is "1.0 > 2.0   0" and a line end: the ">" gets the line kept, the number
        // tells it from its neighbours.
        text += "1.0 > 2.0   " + std::to_string(i) + "\r\n";
    }
    return text;
}

}  // namespace tavmeli
