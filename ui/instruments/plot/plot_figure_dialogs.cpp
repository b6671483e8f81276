/*
 * The toolbar's copy, save and print, shared by every PlotFigure. Copying puts the 1x screen
 * picture and the CSV text of the points into one clipboard entry. Saving runs Qt's own file
 * dialog with a look check box added to it, then passes the chosen path, the filter's scale and
 * the look to savePlotFigure through savePlotFigureReportingErrors. Printing sets up a landscape
 * high-resolution printer and adds an "Aspect" tab that chooses between the screen look and light
 * paper.
 */
#include "plot_figure_dialogs.h"

#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

void copyPlotFigure(PlotFigure& figure) {
    // One mime object carries both forms, so image editors take the picture and text editors take
    // the CSV; the clipboard owns it once setMimeData is called.
    auto* data = new QMimeData;
    data->setImageData(figure.screenImage());
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    figure.writeFigureCsv(csv);
    // The CSV was written to an in-memory buffer and is read back as UTF-8.
    data->setText(QString::fromUtf8(csv.data()));
    QGuiApplication::clipboard()->setMimeData(data);
}

void savePlotFigureWithDialog(PlotFigure& figure, QWidget* parent) {
    QFileDialog dialog(parent, QStringLiteral("Enregistrer le tracé"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog); // for the check box below
    const QStringList filters = xyPlotSaveFilters();
    dialog.setNameFilters(filters);
    const QString base = xyPlotFileName(figure.figureTitle());
    dialog.selectFile(base + QStringLiteral(".png"));
    // Starts checked because the proposed file is a PNG, and pictures default to the screen's
    // look.
    auto* dark = new QCheckBox(QStringLiteral("Aspect sombre de l'écran"), &dialog);
    dark->setObjectName(QStringLiteral("darkLook"));
    dark->setChecked(true);
    // With a layout that is not a grid, the box is never added, and it stays checked.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(dark, grid->rowCount(), 0, 1, grid->columnCount());
    // Each type proposes its suffix and its usual look: paper is light.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, dark, base](const QString& f) {
                         // With an empty path, xyPlotSavePath gives just the filter's suffix,
                         // which here replaces the proposed name's suffix.
                         const QString suffix = xyPlotSavePath(QString(), f);
                         dialog.selectFile(base + suffix);
                         // Choosing the PDF filter gives base + ".pdf" and unchecks the box, so
                         // the PDF comes out light; any other filter checks it again.
                         dark->setChecked(suffix != QLatin1String(".pdf"));
                     });
    // A cancel, or an accept with no file, saves nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString filter = dialog.selectedNameFilter();
    const QString path = xyPlotSavePath(dialog.selectedFiles().constFirst(), filter);
    // The PNG scale comes from the filter the operator finally selected, not from the typed name.
    savePlotFigureReportingErrors(figure, parent, path,
                                  {xyPlotFilterScale(filter), dark->isChecked()});
}

bool savePlotFigureReportingErrors(PlotFigure& figure, QWidget* parent, const QString& path,
                                   const XYPlotSaveOptions& options) {
    QString error;
    if (savePlotFigure(figure, path, options, &error)) return true;
    // The path is shown with the system's separators, followed by the reason savePlotFigure
    // returned.
    QMessageBox::warning(parent, QStringLiteral("Enregistrer"),
                         QStringLiteral("Impossible d'enregistrer le tracé dans « %1 » :\n%2")
                             .arg(QDir::toNativeSeparators(path), error));
    return false;
}

void printPlotFigureWithDialog(PlotFigure& figure, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Imprimer le tracé"));
    auto* options = new QWidget;
    options->setWindowTitle(QStringLiteral("Aspect"));
    // Left unchecked, so printing defaults to the light paper look.
    auto* dark = new QCheckBox(QStringLiteral("Aspect sombre de l'écran"), options);
    dark->setObjectName(QStringLiteral("darkLook"));
    (new QVBoxLayout(options))->addWidget(dark);
    dialog.setOptionTabs({options});
    if (dialog.exec() == QDialog::Accepted) printPlotFigure(figure, printer, dark->isChecked());
}
