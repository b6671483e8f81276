// The toolbar actions that talk to the operator through a dialog or the
// clipboard; everything they write goes through xy_plot_export.

#include "xy_plot.h"
#include "xy_plot_export.h"

#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>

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
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer le tracé"),
                                                base + QStringLiteral(".png"), filters, &filter);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) {
        // No suffix typed: take the one of the chosen type, "(*.svg)" gives ".svg".
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("\\*(\\.\\w+)")).match(filter);
        path += m.hasMatch() ? m.captured(1) : QStringLiteral(".png");
    }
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
