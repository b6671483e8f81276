#include "xy_plot_edit_dialog.h"

#include "xy_plot_model.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace {

QLineEdit* field(QWidget* parent, const char* objectName) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(objectName));
    return edit;
}

} // namespace

XYPlotEditDialog::XYPlotEditDialog(QWidget* parent)
    : QDialog(parent), title_(field(this, "title")), xMin_(field(this, "xMin")),
      xMax_(field(this, "xMax")), yMin_(field(this, "yMin")), yMax_(field(this, "yMax")),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(QStringLiteral("Modifier le tracé"));
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Titre"), title_);
    form->addRow(QStringLiteral("X min"), xMin_);
    form->addRow(QStringLiteral("X max"), xMax_);
    form->addRow(QStringLiteral("Y min"), yMin_);
    form->addRow(QStringLiteral("Y max"), yMax_);
    form->addRow(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    for (QLineEdit* edit : {xMin_, xMax_, yMin_, yMax_})
        connect(edit, &QLineEdit::textChanged, this, &XYPlotEditDialog::revalidate);
}

void XYPlotEditDialog::setSettings(const XYPlotSettings& settings) {
    const QLocale locale;
    title_->setText(settings.title);
    xMin_->setText(locale.toString(settings.ranges.xMin, 'g', 12));
    xMax_->setText(locale.toString(settings.ranges.xMax, 'g', 12));
    yMin_->setText(locale.toString(settings.ranges.yMin, 'g', 12));
    yMax_->setText(locale.toString(settings.ranges.yMax, 'g', 12));
}

std::optional<double> XYPlotEditDialog::number(const QLineEdit* field) const {
    bool ok = false;
    const QString text = field->text().trimmed();
    double value = QLocale().toDouble(text, &ok);
    if (!ok) // a point typed in a comma locale still reads as a number
        value = QLocale::c().toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<XYPlotSettings> XYPlotEditDialog::settings() const {
    const auto x0 = number(xMin_), x1 = number(xMax_), y0 = number(yMin_), y1 = number(yMax_);
    if (!x0 || !x1 || !y0 || !y1 || !XYPlotAxis::isUsableRange(*x0, *x1) ||
        !XYPlotAxis::isUsableRange(*y0, *y1))
        return std::nullopt;
    return XYPlotSettings{title_->text(), {*x0, *x1, *y0, *y1}};
}

void XYPlotEditDialog::revalidate() {
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(settings().has_value());
}
