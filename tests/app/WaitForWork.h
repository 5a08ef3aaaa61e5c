#pragma once

// Waiting, as the operator does, for the work a command started in the background.
#include <QApplication>
#include <QProgressDialog>
#include <QtTest>
#include <algorithm>

#include "support/FakeServices.h"

namespace tavmeli::testing {

// Until the work a click started has ended: the pointer is normal again and no progress shows.
inline void waitForWork(TestApp& app) {
    const auto working = [&app] {
        if (app.pointer.current() != MousePointerShape::Normal) {
            return true;
        }
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
            return qobject_cast<const QProgressDialog*>(window) != nullptr;
        });
    };
    QTRY_VERIFY_WITH_TIMEOUT(!working(), 60'000);
}

}  // namespace tavmeli::testing
