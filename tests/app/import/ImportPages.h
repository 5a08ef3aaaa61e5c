#pragma once

// What the import page tests share: a program folder with a report and settings.ini, and the
// pages' controls found by object name.
#include <QFrame>
#include <QLineEdit>
#include <QScrollBar>
#include <QString>
#include <QTableView>
#include <cstdint>
#include <string>
#include <vector>

#include "support/FakeServices.h"

namespace tavmeli {

class ColumnEndsPage;

inline const QString kSaveQuestion = QStringLiteral(" The Settings are changed !! SAVE ?");

// 2500.5 stands at characters 19 to 24, 0.0 at 31 to 33.
inline const std::string kWorkedLine = "100.0 > 101.0     2500.5      0.0";

void writeFile(const QString& path, const std::string& bytes);
std::string readFile(const QString& path);

// A program folder whose settings.ini holds the given column ends.
void writeSettings(testing::TestApp& app, std::int16_t c1, std::int16_t c2);

// The first page with the given report typed into its path box, after Next.
ColumnEndsPage& loadReport(testing::TestApp& app, const std::string& report);

// Clicks the page's button of the given object name.
void click(const QWidget& page, const char* button);

// The report imported from the main window's menu through the three pages, each by its Next.
void importThroughPages(testing::TestApp& app, const QWidget& mainWindow, const QString& report);

// The column end's controls by their column's number.
QLineEdit& columnBox(const QWidget& page, int column);
QScrollBar& columnBar(const QWidget& page, int column);
QFrame& columnMarker(const QWidget& page, int column);

// A table as it shows: its headers, then its rows.
std::vector<std::vector<std::string>> rowsOf(const QTableView& table);

// Kept report lines, more than the column editor shows at once.
std::string longReportText(int lines);

}  // namespace tavmeli
