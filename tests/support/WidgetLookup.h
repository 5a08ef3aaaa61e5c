#pragma once

#include <QApplication>
#include <QByteArray>
#include <QObject>
#include <QWidget>

namespace tavmeli::testing {

// Window tests reach controls the way a user's tools do: by object name (or accessible name),
// never through a window's members. A control that is missing ends the test run with its name, so
// a renamed control is found at once.
template <class T = QWidget>
T& child(const QObject& parent, const char* objectName) {
    T* found = parent.findChild<T*>(QString::fromLatin1(objectName));
    if (found == nullptr) {
        qFatal("no %s named \"%s\" under \"%s\"", T::staticMetaObject.className(), objectName,
               qPrintable(parent.objectName()));
    }
    return *found;
}

// The control whose accessible name is the given text.
template <class T = QWidget>
T& accessible(const QObject& parent, const QString& accessibleName) {
    const QList<T*> candidates = parent.findChildren<T*>();
    for (T* candidate : candidates) {
        if (candidate->accessibleName() == accessibleName) {
            return *candidate;
        }
    }
    qFatal("no %s with the accessible name \"%s\"", T::staticMetaObject.className(),
           qPrintable(accessibleName));
}

// The top-level window with the given object name, or null when none is open.
template <class T = QWidget>
T* topLevel(const char* objectName) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->objectName() == QLatin1String(objectName)) {
            if (T* typed = qobject_cast<T*>(window)) {
                return typed;
            }
        }
    }
    return nullptr;
}

}  // namespace tavmeli::testing
