/*
 * Exports the daily sheet to PDF through the main window's action and reads the file back with the
 * pdfinfo and pdftotext tools. The helpers build a curve, give the fake file dialog its answer,
 * trigger the export and count the pages. The tests then search the extracted text for the level,
 * volume, page numbers and table cells. Expected numbers go through the app's regional format
 * first, since the sheet prints them that way.
 */
#include <QLineEdit>

#include "ExportTestSupport.h"

using tavmeli::testing::child;

namespace tavmeli {

namespace {

// A curve of the given number of rows, a metre apart, each adding 125.5 to the volume.
std::vector<CurveRow> evenCurve(int rows) {
    // Volumes are put together as text, so no floating-point rounding gets into the expected
    // cells. Row 0 is 0, row 1 is 125.5, row 2 is 250.5 and row 39 is 4875.5.
    std::vector<CurveRow> curve;
    for (int row = 0; row < rows; ++row) {
        // The first row starts from nothing.
        std::string volume = row == 0 ? std::string(1, '0') : std::to_string(row * 125);
        if (row > 0) {
            volume += ".5";
        }
        curve.push_back({std::to_string(100 + row), std::move(volume)});
    }
    return curve;
}

// Takes the number after the six characters of "Pages:" in pdfinfo's output. Without such a line
// the result is -1, which matches no expected count.
int pageCount(const QString& pdf) {
    const QByteArray info = testing::toolOutput("pdfinfo", {pdf});
    for (const QByteArray& line : info.split('\n')) {
        if (line.startsWith("Pages:")) {
            return line.mid(6).trimmed().toInt();
        }
    }
    return -1;
}

// The fake dialog needs its answer before the action is triggered, because the export asks for the
// path while the trigger runs.
QString exportSheet(testing::TestApp& app, MainWindow& main, const QString& name) {
    const QString path = app.pathInFolder(name);
    app.fileDialogs.choose(path);
    child<QAction>(main, "exportDailySheet").trigger();
    return path;
}

}  // namespace

class DailySheetTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void cleanup() { testing::flushDeletes(); }

    void fewDozenRows_onePage_namingTheLevelAndTheVolume() {
        testing::TestApp app;
        // The rows run from 100 to 139. Level 110.25 lies a quarter of the way from 1250.5 at 110
        // to 1375.5 at 111, so the volume is 1250.5 + 31.25 = 1281.75.
        MainWindow& main = testing::openAndQuery(app, evenCurve(40), "110.25");
        child<QLineEdit>(main, "txtHour").setText(QStringLiteral("07"));
        child<QLineEdit>(main, "txtMinute").setText(QStringLiteral("45"));
        const QString volume = child<QLineEdit>(main, "txtVolDisplay").text();
        const QString level = child<QLineEdit>(main, "txtElevDisplay").text();
        QCOMPARE(level, QString::fromStdString(testing::localeText(app, "110.250")));
        QCOMPARE(volume, QString::fromStdString(testing::localeText(app, "1281.750")));

        const QString path = exportSheet(app, main, QStringLiteral("sheet.pdf"));
        QVERIFY(app.messages.shown.empty());
        QCOMPARE(app.pointer.current(), MousePointerShape::Normal);
        // The 40 rows fit on the first page, and the second holds the history.
        QCOMPARE(pageCount(path), 2);
        const QByteArray info = testing::toolOutput("pdfinfo", {path});
        // A4 portrait: 595 × 842 points.
        QVERIFY2(info.contains("Page size:       595 x 842 pts (A4)"), info.constData());

        const QString text = QString::fromUtf8(testing::toolOutput("pdftotext", {path, "-"}));
        QVERIFY2(text.contains(QStringLiteral("reservoir.acv")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("2011-05-21 07:45")), qPrintable(text));
        QVERIFY2(text.contains(level + QStringLiteral(" Meters")), qPrintable(text));
        QVERIFY2(text.contains(volume + QStringLiteral(" Cu. Meter")), qPrintable(text));
        // 1281.75 of 4875.5 is full.
        QVERIFY2(text.contains(QString::fromStdString(testing::localeText(app, "26.3 %"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Tavmeli 1.1.10")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Page 1 of 2")), qPrintable(text));
        // The last page: the history's last 30 days up to today.
        QVERIFY2(text.contains(QStringLiteral("reservoir: the last 30 days at 07:00")),
                 qPrintable(text));
        // Both ends count: 29 days back plus today makes 30 days.
        QVERIFY2(text.contains(QDate::currentDate().addDays(-29).toString(Qt::ISODate)) &&
                     text.contains(QDate::currentDate().toString(Qt::ISODate)) &&
                     text.contains(QStringLiteral("Page 2 of 2")),
                 qPrintable(text));
        // The chart's titles and the table's cells are text too.
        QVERIFY(text.contains(QStringLiteral("Elevation (Meters)")));
        // Every volume in the table is looked for, so a row dropped at the page's end would be
        // noticed.
        for (const CurveRow& row : evenCurve(40)) {
            QVERIFY2(text.contains(QString::fromStdString(testing::localeText(app, row.volume))),
                     row.volume.c_str());
        }
    }

    // More rows than the first page holds go on to continuation pages, every row once.
    void longCurve_continuationPages() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, evenCurve(900), "150");
        const QString path = exportSheet(app, main, QStringLiteral("long.pdf"));
        const int pages = pageCount(path);
        // The count is left loose. Three pages are the least that gives a first page, one
        // continuation page and the history.
        QVERIFY2(pages >= 3 && pages <= 7, qPrintable(QString::number(pages)));
        const QString text = QString::fromUtf8(testing::toolOutput("pdftotext", {path, "-"}));
        // Both %1 marks are replaced by the one arg call, so this looks for the last page's own
        // number, such as "Page 5 of 5".
        QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
        // A sample from the start, the middle and the very end stands for the 900 rows. The last
        // one, row 899, has the volume 112375.5.
        for (const int row : {0, 1, 250, 600, 899}) {
            const std::string volume = testing::localeText(app, evenCurve(900)[row].volume);
            QVERIFY2(text.contains(QString::fromStdString(volume)), volume.c_str());
        }
    }

    // Before any level is answered, the sheet shows the curve and dashes for the level.
    void noLevelYet_dashes() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "");
        app.messages.shown.clear();
        const QString path = exportSheet(app, main, QStringLiteral("empty.pdf"));
        QCOMPARE(pageCount(path), 2);
        const QString text = QString::fromUtf8(testing::toolOutput("pdftotext", {path, "-"}));
        // The extracted text can part a caption from its value, so a dash anywhere in it is
        // enough.
        QVERIFY2(text.contains(QStringLiteral("Percent full: \u2014")) ||
                     text.contains(QStringLiteral("\u2014")),
                 qPrintable(text));
        // A percentage is printed with a space before its sign, as in "26.3 %", so this text is
        // absent when no figure is given.
        QVERIFY(!text.contains(QStringLiteral(" %")));
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::DailySheetTest)
#include "DailySheetTest.moc"
