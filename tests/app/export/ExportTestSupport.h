#pragma once

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "../WaitForWork.h"
#include "app/main/MainWindow.h"
#include "curve/ProjectFile.h"
#include "support/CurveFixture.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli::testing {

// The rows of a small curve, "." as the decimal sign; written in the user's sign.
inline const std::vector<CurveRow> kSmallCurve{
    {"-20", "0"}, {"-10", "600"}, {"-7.5", "700.25"}, {"0", "1000"}};

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The main window as the operator leaves it: the project file opened through File › Open, the
// level typed into the level box and Get Volume pressed.
inline MainWindow& openAndQuery(TestApp& app, const std::vector<CurveRow>& rows,
                                const std::string& level,
                                const QString& fileName = QStringLiteral("reservoir.acv")) {
    StorageCurve curve;
    for (const CurveRow& row : rows) {
        curve.append(localeText(app, row.elevation), localeText(app, row.volume));
    }
    const QString path = app.pathInFolder(fileName);
    writeBytes(path, QByteArray::fromStdString(projectFileText(curve)));
    MainWindow& main = app.windows().show<MainWindow>();
    main.resize(1200, 900);
    app.fileDialogs.choose(path);
    child<QAction>(main, "mnuFileOpen").trigger();
    testing::waitForWork(app);
    auto& levelBox = child<QLineEdit>(main, "txtElevUser");
    levelBox.clear();
    QTest::keyClicks(&levelBox, QString::fromStdString(localeText(app, level)));
    QTest::mouseClick(&child<QPushButton>(main, "cmdGetVolume"), Qt::LeftButton);
    return main;
}

// Runs the step while the next modal dialog with the object name is open; the step ends it.
inline void whileDialogOpen(const char* objectName, std::function<void(QDialog&)> step) {
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, objectName, step] {
        if (QDialog* dialog = topLevel<QDialog>(objectName); dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            step(*dialog);
        }
    });
    poll->start();
}

// A command-line tool's standard output; empty when it fails.
inline QByteArray toolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return process.readAllStandardOutput();
}

}  // namespace tavmeli::testing
