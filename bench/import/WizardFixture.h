#pragma once

// A program for the import benchmarks: the main window open, the settings cutting the generated
// lines, and a generated report of the given lines in the program folder.
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QTableView>
#include <cstdint>
#include <string>

#include "../RunEventsUntil.h"
#include "ReportGenerator.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ImportController.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli::bench {

class Wizard {
  public:
    explicit Wizard(int lines) {
        writeFile(app.pathInFolder(QStringLiteral("settings.ini")),
                  formatSettings({static_cast<std::int16_t>(kGeneratedColumnEnd1),
                                  static_cast<std::int16_t>(kGeneratedColumnEnd2)},
                                 CalibrationOffsets{}));
        reportPath = app.pathInFolder(QStringLiteral("report.txt"));
        {
            const std::string report = generateReport(lines);
            reportBytes = static_cast<double>(report.size());
            writeFile(reportPath, report);
        }
        app.locale.format = NumberSeparators::point();
        app.windows().show<MainWindow>();
        settle();
    }

    // Page 1, opened as File › Download/Import opens it, its path box holding the report.
    ReportFilePage& browse() {
        app.windows().find<MainWindow>()->findChild<ImportController*>()->open();
        ReportFilePage& page = *app.windows().find<ReportFilePage>();
        testing::child<QLineEdit>(page, "txtFile").setText(reportPath);
        return page;
    }
    // Presses the page's Next and lets the event loop run until its step has ended in the
    // background (the next page shown, or after the last page the pages gone), or a message was
    // shown. The next page may still be open from the import before: it is hidden first, so that
    // its showing marks this step's end.
    void next(ReportFilePage& page) { nextUntilShown<ColumnEndsPage>(page); }
    void next(ColumnEndsPage& page) { nextUntilShown<DepthSlicesPage>(page); }
    void next(DepthSlicesPage& page) {
        testing::child<QPushButton>(page, "cmdNext").click();
        runEventsUntil([&] { return !page.isVisible() || failed(); });
    }
    ColumnEndsPage& content() { return *app.windows().find<ColumnEndsPage>(); }
    DepthSlicesPage& table() { return *app.windows().find<DepthSlicesPage>(); }
    bool failed() const { return !app.messages.shown.empty(); }
    int curveRows() {
        return testing::child<QTableView>(*app.windows().find<MainWindow>(), "GridFraTESCalc")
            .model()
            ->rowCount();
    }
    // One turn of the event loop: after page 2 shows, its box holds the whole report.
    static void settle() { QCoreApplication::processEvents(); }

    testing::TestApp app;
    QString reportPath;
    double reportBytes = 0;

  private:
    template <class Following>
    void nextUntilShown(QWidget& page) {
        if (Following* following = app.windows().find<Following>()) {
            following->hide();
        }
        testing::child<QPushButton>(page, "cmdNext").click();
        runEventsUntil([&] {
            const Following* following = app.windows().find<Following>();
            return (following != nullptr && following->isVisible()) || failed();
        });
    }
    static void writeFile(const QString& path, const std::string& bytes) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        }
    }
};

}  // namespace tavmeli::bench
