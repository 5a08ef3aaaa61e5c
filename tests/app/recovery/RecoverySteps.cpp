/*
 * Carries out the steps that the recovery tests share: raw file reads and writes, a settings file,
 * and the clicks that take a user past the splash and through an import. The window steps look up
 * each page in the running TestApp and drive its own widgets, so a page must be open before its
 * step is called.
 */
#include "RecoverySteps.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "../ImportSteps.h"
#include "app/import/ColumnEndsPage.h"
#include "app/import/DepthSlicesPage.h"
#include "app/import/ReportFilePage.h"
#include "app/main/MainWindow.h"
#include "app/splash/SplashScreen.h"
#include "settings/SettingsFormat.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli {

using testing::child;

// An unopenable file yields the bytes "missing", so a comparison can tell it from an empty file,
// which yields no bytes.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

void writeSampleSettings(testing::TestApp& app) {
    writeBytes(app.pathInFolder(QStringLiteral("settings.ini")),
               QByteArray::fromStdString(formatSettings({15, 29}, {})));
}

void importSample(testing::TestApp& app, MainWindow& main) {
    child<QAction>(main, "mnuDownloadTerramodel").trigger();
    ReportFilePage& browse = *app.windows().find<ReportFilePage>();
    child<QLineEdit>(browse, "txtFile")
        .setText(QStringLiteral(TAVMELI_EXAMPLES "/reservoir_volume_report.txt"));
    QTest::mouseClick(&child<QPushButton>(browse, "cmdNext"), Qt::LeftButton);
    // The next page is looked up and dereferenced unchecked, so the work started by each click
    // must finish first.
    testing::waitForWork(app);
    QTest::mouseClick(&child<QPushButton>(*app.windows().find<ColumnEndsPage>(), "cmdNext"),
                      Qt::LeftButton);
    testing::waitForWork(app);
    QTest::mouseClick(&child<QPushButton>(*app.windows().find<DepthSlicesPage>(), "cmdNext"),
                      Qt::LeftButton);
    testing::waitForWork(app);
}

void clickSplashAway(testing::TestApp& app) {
    QTest::mouseClick(&child<QFrame>(*app.windows().find<SplashScreen>(), "Frame1"),
                      Qt::LeftButton);
}

}  // namespace tavmeli
