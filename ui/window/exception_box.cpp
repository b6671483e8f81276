#include "exception_box.h"

#include <exception>

#include <QApplication>
#include <QMessageBox>

void showExceptionBox(const QString& message) {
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
