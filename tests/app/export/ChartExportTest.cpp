/*
 * Exports the chart through one menu command as PNG, SVG and PDF, then reads the written file back
 * and checks its pixels, its XML or its text. Each test opens the small curve, asks for level -5
 * so that the blue bars are drawn, queues the file name and triggers the command; the name's
 * extension decides the format. For PNG an options dialog follows the choice of file, and its
 * handler has to be set up before the trigger.
 */
#include <QComboBox>
#include <QImage>
#include <QXmlStreamReader>

#include "ExportTestSupport.h"
#include "ui/CurveChartView.h"

using tavmeli::testing::child;

namespace tavmeli {

namespace {

// The mask drops the alpha byte, so an opaque 0xFF0000FF counts as pure blue.
bool isBarBlue(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0x0000FF;
}

// A blend of the bars' blue into white, as smoothing would leave at their edges.
bool isSmoothedBlue(QRgb pixel) {
    // Half blue on white is (128, 128, 255) and matches. Pure blue has red 0 and white has red
    // 255, so both ends are left out, and so are greys, whose blue is below 255.
    return qBlue(pixel) == 255 && qRed(pixel) == qGreen(pixel) && qRed(pixel) > 0 &&
           qRed(pixel) < 255;
}

// Every <text> element's text, whole.
QStringList svgTexts(const QByteArray& svg, bool& wellFormed, int& blueFills) {
    // The texts are the return value; wellFormed and blueFills are overwritten whatever they held
    // before.
    QStringList texts;
    blueFills = 0;
    QXmlStreamReader reader(svg);
    // A syntax error also makes atEnd() true, so the loop ends on broken XML. Whether it ended
    // well is therefore asked after the loop.
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement()) {
            continue;
        }
        // Counts elements that carry the fill attribute themselves; a colour inherited from a
        // group or set in a style is not seen. This comes before the text is read, because reading
        // moves on to the element's end tag and skips the start tags inside it.
        if (reader.attributes()
                .value(QStringLiteral("fill"))
                .compare(QStringLiteral("#0000ff"), Qt::CaseInsensitive) == 0) {
            ++blueFills;
        }
        if (reader.name() == QStringLiteral("text")) {
            // A text may be split into child elements. With IncludeChildElements their contents
            // are joined; the default would raise an error at the first child.
            texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed());
        }
    }
    wellFormed = !reader.hasError();
    return texts;
}

}  // namespace

class ChartExportTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Qt Test calls this after each test function, when the function's own TestApp is already
    // gone.
    void cleanup() { testing::flushDeletes(); }

    // Twice the size on screen, and the blue bars meet at the curve's point of the level.
    void png_twiceTheShownSize_barsMeetAtTheCurvesPoint() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        auto& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        const QString path = app.pathInFolder(QStringLiteral("chart.png"));
        app.fileDialogs.choose(path);
        QSize offered;
        // The handler is set before the trigger because the command waits in the dialog until it
        // is closed. It notes the size offered at first and presses Return without changing
        // anything.
        testing::whileDialogOpen("exportOptionsDialog", [&offered](QDialog& dialog) {
            offered = child<QComboBox>(dialog, "imageSize").currentData().toSize();
            QTest::keyClick(&dialog, Qt::Key_Return);
        });
        child<QAction>(main, "exportChartImage").trigger();
        QVERIFY(app.messages.shown.empty());

        QImage image;
        // Naming the format makes the load fail if the file holds some other kind of image.
        QVERIFY(image.loadFromData(testing::readBytes(path), "PNG"));
        QCOMPARE(image.size(), chart.size() * 2);
        QCOMPARE(offered, chart.size() * 2);

        // -5 lies at 800 on the curve.
        const QPointF point = chart.pixelPositionOf(800.0, -5.0) * 2;
        // The corner where the axes meet, at the lowest value of both. Chart positions are in
        // widget pixels, so they are doubled to fit an image of twice the size.
        const QPointF corner = chart.pixelPositionOf(chart.axisMinimum(CurveChartView::Axis::X),
                                                     chart.axisMinimum(CurveChartView::Axis::Y)) *
                               2;
        // One pixel below and one to the right of the point lies inside the bars, clear of their
        // outer edge.
        const int barRow = static_cast<int>(point.y()) + 1;
        const int barColumn = static_cast<int>(point.x()) + 1;
        // The horizontal bar: a run of pure blue along the level's row, from the Y axis to the
        // curve's point.
        int left = static_cast<int>((corner.x() + point.x()) / 2);
        // Starts halfway between the Y axis and the point and walks outwards both ways. A gap in
        // the bar would stop the walk early and fail the distance checks.
        QVERIFY(isBarBlue(image.pixel(left, barRow)));
        int right = left;
        // The bound is tested before the pixel is read, so the walk never leaves the image.
        while (left > 0 && isBarBlue(image.pixel(left - 1, barRow))) {
            --left;
        }
        while (right + 1 < image.width() && isBarBlue(image.pixel(right + 1, barRow))) {
            ++right;
        }
        // Distances are in pixels of the doubled image, so 3 is one and a half on screen. The
        // right end gets 5, because the run goes on through the width of the vertical bar, which
        // has the same blue.
        QVERIFY2(std::abs(left - corner.x()) <= 3, "the horizontal bar starts on the Y axis");
        QVERIFY2(std::abs(right - point.x()) <= 5, "the horizontal bar ends at the curve");
        // The vertical bar: from the curve's point down to the X axis.
        int top = static_cast<int>((point.y() + corner.y()) / 2);
        // The same walk for the vertical bar, from half its height up to the curve and down to the
        // X axis.
        QVERIFY(isBarBlue(image.pixel(barColumn, top)));
        int bottom = top;
        while (top > 0 && isBarBlue(image.pixel(barColumn, top - 1))) {
            --top;
        }
        while (bottom + 1 < image.height() && isBarBlue(image.pixel(barColumn, bottom + 1))) {
            ++bottom;
        }
        QVERIFY2(std::abs(top - point.y()) <= 3, "the vertical bar starts at the curve");
        QVERIFY2(std::abs(bottom - corner.y()) <= 3, "the vertical bar ends on the X axis");

        // Drawn without smoothing: no blend of blue and white anywhere on the image.
        int smoothed = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                smoothed += isSmoothedBlue(image.pixel(x, y)) ? 1 : 0;
            }
        }
        QCOMPARE(smoothed, 0);
    }

    // Home selects the first entry of the list, the size on screen. The image is then as large as
    // the chart, not twice as large as with the entry offered at first.
    void png_otherSizeFromTheOptionsDialog() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        auto& chart = child<CurveChartView>(main, "ChartFraTESCalc");
        const QString path = app.pathInFolder(QStringLiteral("chart.png"));
        app.fileDialogs.choose(path);
        testing::whileDialogOpen("exportOptionsDialog", [](QDialog& dialog) {
            auto& size = child<QComboBox>(dialog, "imageSize");
            size.setFocus();
            QTest::keyClick(&size, Qt::Key_Home);
            QTest::mouseClick(&child<QPushButton>(dialog, "exportOptionsOk"), Qt::LeftButton);
        });
        child<QAction>(main, "exportChartImage").trigger();
        QImage image;
        QVERIFY(image.loadFromData(testing::readBytes(path), "PNG"));
        QCOMPARE(image.size(), chart.size());
    }

    // No options dialog is answered here: for this format the export finishes after the choice of
    // file.
    void svg_parses_axisTitlesAndTickLabelsAsText_barsInPureBlue() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        const QString path = app.pathInFolder(QStringLiteral("chart.svg"));
        app.fileDialogs.choose(path);
        child<QAction>(main, "exportChartImage").trigger();
        QVERIFY(app.messages.shown.empty());

        bool wellFormed = false;
        int blueFills = 0;
        const QStringList texts = svgTexts(testing::readBytes(path), wellFormed, blueFills);
        QVERIFY(wellFormed);
        QVERIFY2(texts.contains(QStringLiteral("Volume (Cu. Meter)")), qPrintable(texts.join('|')));
        QVERIFY2(texts.contains(QStringLiteral("Elevation (Meters)")), qPrintable(texts.join('|')));
        // The tick labels of both axes, in the chart's regional format: the curve's first and last
        // volume and its first elevation.
        for (const double tick : {0.0, 1000.0, -20.0}) {
            // Built with the same locale rules as the chart, so the test holds under other
            // regional settings. In US English 1000 becomes "1,000.0".
            const QString label = QLocale().toString(tick, 'f', 1);
            QVERIFY2(texts.contains(label), qPrintable(label + " in " + texts.join('|')));
        }
        // Exactly the two bars: a third element filled with this blue would fail the test as well.
        QCOMPARE(blueFills, 2);
    }

    void pdf_onePageWithTheTitlesAsText() {
        testing::TestApp app;
        MainWindow& main = testing::openAndQuery(app, testing::kSmallCurve, "-5");
        const QString path = app.pathInFolder(QStringLiteral("chart.pdf"));
        app.fileDialogs.choose(path);
        child<QAction>(main, "exportChartImage").trigger();
        QVERIFY(app.messages.shown.empty());
        QVERIFY(testing::readBytes(path).startsWith("%PDF-"));
        // pdfinfo and pdftotext must be installed where the tests run. The spaces in the expected
        // line are pdfinfo's own padding and have to match exactly.
        const QByteArray info = testing::toolOutput("pdfinfo", {path});
        QVERIFY2(info.contains("Pages:           1\n"), info.constData());
        // The "-" sends the text to standard output. Finding the titles there shows that they are
        // stored as text, not as drawn outlines.
        const QByteArray text = testing::toolOutput("pdftotext", {path, "-"});
        QVERIFY2(text.contains("Volume (Cu. Meter)"), text.constData());
        QVERIFY2(text.contains("Elevation (Meters)"), text.constData());
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::ChartExportTest)
#include "ChartExportTest.moc"
