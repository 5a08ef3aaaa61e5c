#pragma once

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QString>

#include "../WaitForWork.h"
#include "app/main/MainWindow.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

namespace tavmeli::testing {

// The storage curve of the gauge tests: 10 | 0, 20 | 1000, 30 | 3000 (whole numbers, so the file
// reads in every locale). With the values 20 and 8 a reading of 3.152 m gives 15.152 and 515.200.
inline constexpr const char* kGaugeCurve = "10,0,\r\n20,1000,\r\n30,3000,\r\n";

// Opens the curve through File › Open, as the operator does.
inline void openGaugeCurve(TestApp& app, MainWindow& main, const char* bytes = kGaugeCurve,
                           const QString& name = QStringLiteral("gauge.acv")) {
    const QString path = app.pathInFolder(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
    file.close();
    app.fileDialogs.choose(path);
    child<QAction>(main, "mnuFileOpen").trigger();
    testing::waitForWork(app);
}

// A "." number text in the user's decimal sign.
inline QString inLocale(const TestApp& app, const QString& text) {
    return QString(text).replace(QLatin1Char('.'),
                                 QString::fromStdString(app.locale.format.decimalSeparator));
}

// The text of the decoded panel's box with the given label.
inline QString panelBox(const QWidget& window, const QString& label) {
    return accessible<QLineEdit>(window, label).text();
}

}  // namespace tavmeli::testing
