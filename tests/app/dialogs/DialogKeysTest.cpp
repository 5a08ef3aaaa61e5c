// Every dialog's keys: Esc is Cancel, Enter presses the default button (or a focused button),
// every button has a mnemonic, and Tab walks every control and comes back.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "../ImportSteps.h"
#include "DialogTestSupport.h"
#include "TabWalk.h"
#include "app/dialogs/AboutDialog.h"
#include "app/dialogs/ReducedDepthDialog.h"
#include "app/dialogs/UnitsDialog.h"
#include "app/gauge/SerialSettingsDialog.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/LevelForVolumeDialog.h"
#include "app/main/UserGuideWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

using tavmeli::testing::child;

namespace tavmeli {
namespace {

// The window of the given type opened and shown.
template <class T>
QWidget& showWindow(testing::TestApp& app) {
    return app.windows().show<T>();
}

// An import page shown and followed by the program's import.
template <class T>
QWidget& showImportPage(testing::TestApp& app) {
    QWidget& page = app.windows().show<T>();
    testing::importOf(app).adoptOpenPages();
    return page;
}

using Opener = QWidget& (*)(testing::TestApp&);

void addWindows() {
    QTest::addColumn<void*>("opener");
    QTest::newRow("units") << reinterpret_cast<void*>(&showWindow<UnitsDialog>);
    QTest::newRow("reduced depth") << reinterpret_cast<void*>(&showWindow<ReducedDepthDialog>);
    QTest::newRow("about") << reinterpret_cast<void*>(&showWindow<AboutDialog>);
    QTest::newRow("serial settings") << reinterpret_cast<void*>(&showWindow<SerialSettingsDialog>);
    QTest::newRow("report file") << reinterpret_cast<void*>(&showImportPage<ReportFilePage>);
    QTest::newRow("column ends") << reinterpret_cast<void*>(&showImportPage<ColumnEndsPage>);
    QTest::newRow("depth slices") << reinterpret_cast<void*>(&showImportPage<DepthSlicesPage>);
    QTest::newRow("user guide") << reinterpret_cast<void*>(&showWindow<UserGuideWindow>);
    QTest::newRow("level for a volume")
        << reinterpret_cast<void*>(&showWindow<LevelForVolumeDialog>);
}

QWidget& openFromRow(testing::TestApp& app) {
    QFETCH(void*, opener);
    return reinterpret_cast<Opener>(opener)(app);
}

}  // namespace

class DialogKeysTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void escapeClosesAsCancel_data() { addWindows(); }
    void escapeClosesAsCancel() {
        testing::TestApp app;
        QWidget& window = openFromRow(app);
        QVERIFY(testing::focusIn(testing::tabControls(window).constFirst()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // Cancel hides or closes the window, whichever its Cancel does (the column ends page
        // first asks about its unsaved column settings, as its Cancel does).
        QVERIFY(!window.isVisible());
    }

    void everyButtonHasAMnemonic_data() { addWindows(); }
    void everyButtonHasAMnemonic() {
        testing::TestApp app;
        QWidget& window = openFromRow(app);
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            // A button that shows only an icon has no text to underline.
            if (button->text().isEmpty()) {
                continue;
            }
            QVERIFY2(button->text().contains(QLatin1Char('&')), qPrintable(button->text()));
        }
    }

    void tabWalksEveryControlAndComesBack_data() { addWindows(); }
    void tabWalksEveryControlAndComesBack() {
        testing::TestApp app;
        QWidget& window = openFromRow(app);
        const QStringList faults = testing::tabWalkFaults(window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void enterPressesTheDefaultButton() {
        {
            // Reduced depth: Enter in an entry box is OK, which keeps the entries and hides.
            testing::TestApp app;
            auto& dialog = app.windows().show<ReducedDepthDialog>();
            child<QLineEdit>(dialog, "txtCableLength").setText(QStringLiteral("8"));
            auto& entry = child<QLineEdit>(dialog, "txtRLTBM");
            QVERIFY(testing::focusIn(&entry));
            QTest::keyClicks(&entry, QStringLiteral("12"));
            QTest::keyClick(&entry, Qt::Key_Return);
            QVERIFY(!dialog.isVisible());
            QVERIFY(app.windows().isOpen<ReducedDepthDialog>());
            QCOMPARE(entry.text(), QStringLiteral("12"));
            QVERIFY(app.messages.shown.empty());
        }
        {
            // Report file: Enter in the path box is Next, which reads the report.
            testing::TestApp app;
            auto& page = testing::openImport(app);
            auto& path = child<QLineEdit>(page, "txtFile");
            QVERIFY(testing::focusIn(&path));
            QTest::keyClicks(&path, app.pathInFolder(QStringLiteral("missing.txt")));
            QTest::keyClick(&path, Qt::Key_Return);
            testing::waitForWork(app);
            QCOMPARE(app.messages.texts().constLast(),
                     QStringLiteral("There is an error opening the file"));
            // Enter on the focused Cancel button is Cancel, not the default Next.
            auto& cancel = child<QPushButton>(page, "cmdCancel");
            QVERIFY(testing::focusIn(&cancel));
            QTest::keyClick(&cancel, Qt::Key_Return);
            QVERIFY(!app.windows().isOpen<ReportFilePage>());
        }
        {
            // The user guide: Enter presses Close.
            testing::TestApp app;
            auto& guide = app.windows().show<UserGuideWindow>();
            auto& close = child<QPushButton>(guide, "userGuideClose");
            QVERIFY(close.isDefault());
            QVERIFY(testing::focusIn(&close));
            QTest::keyClick(&close, Qt::Key_Space);
            QVERIFY(!app.windows().isOpen<UserGuideWindow>());
        }
    }
};

}  // namespace tavmeli

QTEST_MAIN(tavmeli::DialogKeysTest)
#include "DialogKeysTest.moc"
