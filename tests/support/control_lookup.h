#pragma once

// How the tests reach a window's controls: by objectName, as a person reading
// the test names them. The program itself holds its controls by typed handles.

#include <QObject>
#include <QString>

#include <stdexcept>

// The control of `window` named `name`, of type T; throws when there is none,
// so a renamed control fails the test that used it.
template <class T> T* control(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    if (found == nullptr)
        throw std::logic_error("No control named " + name.toStdString() + " of that type");
    return found;
}
