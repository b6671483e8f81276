/*
 * Reports escaped errors in one box at a time and remembers that any was reported, so the exit
 * status can reflect it.
 */
#include "exception_box.h"

#include <exception>

#include <QApplication>
#include <QMessageBox>

namespace {

bool errorReported = false;

} // namespace

void showExceptionBox(const QString& message) {
    // Set before the guard, so an error hidden behind an already open box still counts.
    errorReported = true;
    static bool showing = false;
    if (showing) return;
    showing = true;
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Erreur"), message);
    showing = false;
}

void reportCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        showExceptionBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showExceptionBox(QString());
    }
}

int exitStatusAfterErrors() {
    return errorReported ? 1 : 0;
}
