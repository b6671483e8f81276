// The toolbar actions that talk to the operator through a dialog or the
// clipboard; everything they write goes through xy_plot_export.

#include "xy_plot.h"
#include "xy_plot_export.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

void XYPlot::copyToClipboard() {
    QGuiApplication::clipboard()->setImage(toImage());
}

void XYPlot::editWithDialog() {
    XYPlotEditDialog dialog(this);
    dialog.setSettings(settings());
    if (dialog.exec() != QDialog::Accepted) return;
    if (const std::optional<XYPlotSettings> chosen = dialog.settings()) applySettings(*chosen);
}

void XYPlot::saveWithDialog() {
    const QString filters =
        QStringLiteral("Image PNG (*.png);;Image SVG (*.svg);;Document PDF (*.pdf);;"
                       "Points CSV (*.csv)");
    QString filter;
    const QString base = title().isEmpty() ? QStringLiteral("trace") : title();
    // No suffix in the proposed name: the type chosen in the dialog supplies it.
    const QString typed = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer le tracé"),
                                                       base, filters, &filter);
    if (typed.isEmpty()) return;
    const QString path = xyPlotSavePath(typed, filter);
    if (!saveXYPlot(*this, path))
        QMessageBox::warning(
            this, QStringLiteral("Enregistrer"),
            QStringLiteral("Impossible d'enregistrer le tracé dans « %1 ».").arg(path));
}

void XYPlot::printWithDialog() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Imprimer le tracé"));
    if (dialog.exec() == QDialog::Accepted) printXYPlot(*this, printer);
}
