#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include "app/gauge/SerialSettingsDialog.h"
#include "support/FakeServices.h"
#include "support/WidgetLookup.h"

// The serial settings dialog as its tests drive it: shown through the window registry over fake
// services, its controls reached by object name.
namespace tavmeli::serialSettingsTesting {

using testing::child;

inline const QString kNumberOnly = QStringLiteral("Please enter number only!");
inline const QString kApplyFailed =
    QStringLiteral("Error receiving the data. Check your comm. port.");

inline QStringList items(const QComboBox* box) {
    QStringList list;
    for (int i = 0; i < box->count(); ++i) {
        list << box->itemText(i);
    }
    return list;
}

// Keys go where the user's keys go: to the widget with the focus.
inline void key(Qt::Key k) {
    QTest::keyClick(QApplication::focusWidget(), k);
}
inline void typed(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
}

struct DialogApp {
    testing::TestApp app;
    SerialSettingsDialog* dialog = nullptr;

    DialogApp() { show(); }
    void show() {
        dialog = &app.windows().show<SerialSettingsDialog>();
        QVERIFY(QTest::qWaitForWindowActive(dialog, 60000));
    }
    testing::FakeSerialPort& port() { return *app.serialPorts.last(); }
    QStringList texts() const {
        QStringList list;
        for (const char* name :
             {"cboPort", "cboBRate", "cboDBits", "cboParity", "cboSBits", "cboFControl"}) {
            list << box(name)->currentText();
        }
        return list;
    }
    // The user selects the box's whole text and types over it.
    void replace(QComboBox* box, const QString& text) {
        box->setFocus();
        box->lineEdit()->selectAll();
        typed(text);
    }
    QComboBox* box(const char* name) const { return &child<QComboBox>(*dialog, name); }
    QComboBox* box(const QString& name) const { return box(qPrintable(name)); }
    QPushButton* button(const char* name) const { return &child<QPushButton>(*dialog, name); }
    QTabWidget* tabs() const { return &child<QTabWidget>(*dialog, "SSTabCommProp"); }
    QLineEdit* dataLog() const { return &child<QLineEdit>(*dialog, "txtDataLog"); }
};

inline const QStringList kLoadTexts{"COM1", "9600", "8", "None", "1", "None"};

}  // namespace tavmeli::serialSettingsTesting
