// The column page's and the slice page's Next on long reports: the work runs aside with its
// progress over the page, and Cancel, Escape or closing the page stops it with nothing changed.
#include <QPointer>
#include <QProgressDialog>
#include <QtTest>
#include <cstdio>

#include "../ImportSteps.h"
#include "ImportPages.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "support/TableCells.h"
#include "support/WidgetLookup.h"
#include "ui/StorageCurveModel.h"

using tavmeli::testing::child;

namespace tavmeli {

using testing::TestApp;

namespace {

constexpr int kLines = 20'000;

// Kept report lines that the column ends 20 and 32 cut: depths i to i + 1, 2.5 cut each.
std::string reportOfLines(int lines) {
    std::string text;
    char line[64];
    for (int i = 0; i < lines; ++i) {
        std::snprintf(line, sizeof line, "%-20s%-12s%s\r\n",
                      (std::to_string(i) + ".0 > " + std::to_string(i + 1) + ".0").c_str(), "2.5",
                      "0.0");
        text += line;
    }
    return text;
}

// What the page showed while its work went on.
struct StepSeen {
    bool shown = false;
    bool blocksTheProgram = false;
    bool busyBar = false;
    QString label;
    QString accessibleName;
    bool nextShown = true;
    MousePointerShape pointer = MousePointerShape::Normal;
};

// At the first turn of the event loop during the step, notes what `page` shows and answers its
// progress dialog: nothing (the work runs to its end; Next and Back pressed again meanwhile do
// nothing), a click on the dialog's Cancel, Escape, the page's close box, a new report read
// through the first page, or the column page's Next (both out of a user's reach while the dialog
// blocks the program, but the steps must survive them).
void answerProgress(TestApp& app, QWidget& page, const QWidget& nextPage, const char* dialogName,
                    const QString& answer, StepSeen& seen) {
    QTimer::singleShot(0, &page, [&app, &page, &nextPage, dialogName, answer, &seen] {
        auto* dialog = page.findChild<QProgressDialog*>(QString::fromLatin1(dialogName));
        if (dialog == nullptr) {
            return;
        }
        seen = {dialog->isVisible(),
                dialog->windowModality() == Qt::ApplicationModal,
                dialog->minimum() == 0 && dialog->maximum() == 0,
                dialog->labelText(),
                dialog->accessibleName(),
                nextPage.isVisible(),
                app.pointer.current()};
        if (answer.isEmpty()) {
            click(page, "cmdNext");
            click(page, "cmdBack");
        } else if (answer == QStringLiteral("Escape")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else if (answer == QStringLiteral("close")) {
            page.close();
        } else if (answer == QStringLiteral("new report")) {
            loadReport(app, reportOfLines(3));
        } else if (answer == QStringLiteral("cut anew")) {
            const auto before = app.application().sharedDepthSlices();
            click(*app.windows().find<ColumnEndsPage>(), "cmdNext");
            QTRY_VERIFY_WITH_TIMEOUT(app.application().sharedDepthSlices() != before, 60'000);
        } else {
            QTest::mouseClick(&child<QPushButton>(*dialog, qPrintable(answer)), Qt::LeftButton);
        }
    });
}

void addAnswers(const char* cancelButton) {
    QTest::addColumn<QString>("answer");
    QTest::newRow("to the end") << QString();
    QTest::newRow("Cancel button") << QString::fromLatin1(cancelButton);
    QTest::newRow("Escape key") << QStringLiteral("Escape");
    QTest::newRow("close box") << QStringLiteral("close");
}

}  // namespace

class LongImportStepsTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void aLongCutShowsItsProgressAndCancelLeavesBothPages_data() { addAnswers("cmdCancelCutting"); }
    void aLongCutShowsItsProgressAndCancelLeavesBothPages() {
        QFETCH(QString, answer);
        TestApp app;
        writeSettings(app, 20, 32);
        QPointer<ColumnEndsPage> content = &loadReport(app, reportOfLines(1));
        click(*content, "cmdNext");
        testing::waitForWork(app);
        DepthSlicesPage& table = *app.windows().find<DepthSlicesPage>();
        const QTableView& grid = child<QTableView>(table, "GridData");
        const auto slicesBefore = rowsOf(grid);
        // Back leaves the slice page where it stands, behind the column page.
        click(table, "cmdBack");
        const bool tableShownBefore = table.isVisible();
        content->setReportText(reportOfLines(kLines));
        // The operator adds a line at the end: the cut reads the text as edited.
        QWidget& box = child<QWidget>(*content, "TextEdit");
        QTest::keyClick(&box, Qt::Key_End, Qt::ControlModifier);
        const std::string added = reportOfLines(kLines + 1).substr(reportOfLines(kLines).size());
        QTest::keyClicks(&box, QString::fromLatin1(added.substr(0, added.size() - 2)));
        QTest::keyClick(&box, Qt::Key_Return);
        content->setProgressDelay(std::chrono::milliseconds(0));

        StepSeen seen;
        answerProgress(app, *content, table, "dlgCuttingReport", answer, seen);
        click(*content, "cmdNext");
        testing::waitForWork(app);

        QVERIFY(seen.shown);
        QVERIFY(seen.blocksTheProgram);
        QVERIFY(seen.busyBar);
        QCOMPARE(seen.label, QStringLiteral("Cutting the report into slices\u2026"));
        QCOMPARE(seen.accessibleName, QStringLiteral("Cutting the report"));
        QCOMPARE(seen.nextShown, tableShownBefore);
        QCOMPARE(seen.pointer, MousePointerShape::Hourglass);
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        QVERIFY(app.messages.shown.empty());
        // A page closed meanwhile is gone once its step has ended.
        QVERIFY(content || answer == QStringLiteral("close"));
        QVERIFY(!content || content->findChild<QProgressDialog*>() == nullptr);
        if (answer.isEmpty()) {
            QVERIFY(table.isVisible());
            QCOMPARE(app.depthSlices().size(), std::size_t{kLines + 2});
            QCOMPARE(testing::rowCount(grid), kLines + 2);
            return;
        }
        // Nothing changed: the slice page keeps the slices of before, and is not shown anew.
        QCOMPARE(table.isVisible(), tableShownBefore);
        QCOMPARE(rowsOf(grid), slicesBefore);
        QCOMPARE(app.depthSlices().size(), std::size_t{2});
        if (answer == QStringLiteral("close")) {
            QVERIFY(!app.windows().isOpen<ColumnEndsPage>());
            return;
        }
        QVERIFY(content->isVisible());
        const int lines = answer == QStringLiteral("new report") ? 3 : kLines + 1;
        QCOMPARE(content->reportText(), reportOfLines(lines));
        click(*content, "cmdNext");
        testing::waitForWork(app);
        QVERIFY(table.isVisible());
        QCOMPARE(testing::rowCount(grid), lines + 1);
    }

    void aLongCurveBuildShowsItsProgressAndCancelKeepsTheMainCurve_data() {
        addAnswers("cmdCancelBuilding");
        // The slices are cut anew meanwhile: the curve of the last ones is dropped.
        QTest::newRow("cut anew") << QStringLiteral("cut anew");
    }
    void aLongCurveBuildShowsItsProgressAndCancelKeepsTheMainCurve() {
        QFETCH(QString, answer);
        TestApp app;
        writeSettings(app, 20, 32);
        app.locale.format = NumberSeparators::point();
        MainWindow& main = app.windows().show<MainWindow>();
        const QTableView& curve = child<QTableView>(main, "GridFraTESCalc");
        StorageCurve shown;
        shown.append("", "");
        shown.append("5", "50");
        app.curveModel().replaceCurve(std::move(shown));
        const auto curveBefore = rowsOf(curve);
        ColumnEndsPage& content = loadReport(app, reportOfLines(kLines));
        click(content, "cmdNext");
        testing::waitForWork(app);
        QPointer<DepthSlicesPage> table = app.windows().find<DepthSlicesPage>();
        table->setProgressDelay(std::chrono::milliseconds(0));

        StepSeen seen;
        answerProgress(app, *table, main, "dlgBuildingCurve", answer, seen);
        click(*table, "cmdNext");
        testing::waitForWork(app);

        QVERIFY(seen.shown);
        QVERIFY(seen.blocksTheProgram);
        QVERIFY(seen.busyBar);
        QCOMPARE(seen.label, QStringLiteral("Building the curve\u2026"));
        QCOMPARE(seen.accessibleName, QStringLiteral("Building the curve"));
        QCOMPARE(seen.pointer, MousePointerShape::Hourglass);
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        QVERIFY(app.messages.shown.empty());
        // A page closed meanwhile is gone once its step has ended.
        QVERIFY(table || answer == QStringLiteral("close"));
        QVERIFY(!table || table->findChild<QProgressDialog*>() == nullptr);
        if (answer.isEmpty()) {
            QCOMPARE(testing::rowCount(curve), kLines + 1);
            QCOMPARE(testing::cellBytes(curve, kLines, 1), std::to_string(kLines * 25 / 10) + ".0");
            QVERIFY(main.isWorkPanelShown());
            QVERIFY(!table->isVisible());
            QVERIFY(!content.isVisible());
            return;
        }
        // The main window keeps the curve it showed.
        QCOMPARE(rowsOf(curve), curveBefore);
        QCOMPARE(app.depthSlices().size(), std::size_t{kLines + 1});
        if (answer == QStringLiteral("close")) {
            QVERIFY(!app.windows().isOpen<DepthSlicesPage>());
            return;
        }
        QVERIFY(table->isVisible());
        click(*table, "cmdNext");
        testing::waitForWork(app);
        QCOMPARE(testing::rowCount(curve), kLines + 1);
        QVERIFY(!table->isVisible());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::LongImportStepsTest)
#include "LongImportStepsTest.moc"
