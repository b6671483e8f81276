/*
 * Edits a plot's title and axis ranges in a form of five line edits, with a red message line and
 * OK/Cancel below. setSettings fills the fields, writing numbers the French way. Each edit of a
 * range field runs revalidate, which calls check to parse the four numbers and test each axis. It
 * then enables OK only when check produced settings, and shows check's message. settings() and
 * problem() rerun check, so callers get the same verdict the button shows.
 */
#include "xy_plot_edit_dialog.h"

#include "xy_plot_model.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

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
      problem_(new QLabel(this)), buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
    setWindowTitle(QStringLiteral("Modifier le tracé"));
    buttons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Annuler"));

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Titre"), title_);
    form->addRow(QStringLiteral("X min"), xMin_);
    form->addRow(QStringLiteral("X max"), xMax_);
    form->addRow(QStringLiteral("Y min"), yMin_);
    form->addRow(QStringLiteral("Y max"), yMax_);
    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #c00000;"));
    problem_->hide();
    form->addRow(problem_);
    form->addRow(buttons_);

    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The title is not connected because any text is a valid title; only the four range fields
    // decide whether OK is allowed.
    for (QLineEdit* edit : {xMin_, xMax_, yMin_, yMax_})
        connect(edit, &QLineEdit::textChanged, this, &XYPlotEditDialog::revalidate);
}

// Setting a range field's text emits textChanged when the text differs, which runs revalidate, so
// the button and message follow the new values.
void XYPlotEditDialog::setSettings(const XYPlotSettings& settings) {
    title_->setText(settings.title);
    xMin_->setText(writeNumber(settings.ranges.xMin));
    xMax_->setText(writeNumber(settings.ranges.xMax));
    yMin_->setText(writeNumber(settings.ranges.yMin));
    yMax_->setText(writeNumber(settings.ranges.yMax));
}

QString XYPlotEditDialog::writeNumber(double value) {
    QLocale french(QLocale::French, QLocale::France);
    french.setNumberOptions(QLocale::OmitGroupSeparator);
    return french.toString(value, 'g', 12);
}

std::optional<double> XYPlotEditDialog::readNumber(const QString& typed) {
    QString text = typed.trimmed();
    // One decimal separator at most, whichever of the two; anything else
    // (a space, a second separator) is not a number here.
    if (text.count(QLatin1Char(',')) + text.count(QLatin1Char('.')) > 1) return std::nullopt;
    // With the separator turned into a point, the C locale parses the same way whatever the user's
    // locale. "0,5" and "0.5" both give 0.5, and "1,000.5" was already refused above for having
    // two separators.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    // Any thousands separator is refused as well, and a lone "1,000" has become "1.000", so it
    // reads as 1, not a thousand.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text, &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// Reads X min, X max, checks the X range, then does the same for Y, keeping only the first problem
// found. Once problem is set, every later read or range check returns at once, so the message
// names the earliest wrong field.
XYPlotEditDialog::Checked XYPlotEditDialog::check() const {
    const auto read = [](const QLineEdit* field, const QString& name, QString& problem) {
        if (!problem.isEmpty()) return std::optional<double>();
        const QString text = field->text().trimmed();
        const std::optional<double> value = readNumber(text);
        // The empty test comes first because readNumber also rejects empty text; a blank field
        // thus gets its own message instead of the not-a-number one.
        if (text.isEmpty())
            problem = QStringLiteral("%1 : le champ est vide.").arg(name);
        else if (!value)
            problem = QStringLiteral("%1 : « %2 » n'est pas un nombre (virgule ou point "
                                     "décimal, sans séparateur de milliers).")
                          .arg(name, text);
        else if (!std::isfinite(*value))
            problem = QStringLiteral("%1 : la valeur doit être finie.").arg(name);
        return problem.isEmpty() ? value : std::nullopt;
    };
    const auto range = [](double min, double max, const QString& axis, QString& problem) {
        if (!problem.isEmpty()) return;
        if (!(min < max))
            problem = QStringLiteral("%1 : le minimum doit être inférieur au maximum.").arg(axis);
        else if (!XYPlotAxis::isUsableRange(min, max))
            problem = QStringLiteral("%1 : l'écart entre minimum et maximum est trop petit.")
                          .arg(axis);
    };
    QString problem;
    const auto x0 = read(xMin_, QStringLiteral("X min"), problem);
    const auto x1 = read(xMax_, QStringLiteral("X max"), problem);
    if (x0 && x1) range(*x0, *x1, QStringLiteral("X"), problem);
    const auto y0 = read(yMin_, QStringLiteral("Y min"), problem);
    const auto y1 = read(yMax_, QStringLiteral("Y max"), problem);
    if (y0 && y1) range(*y0, *y1, QStringLiteral("Y"), problem);
    if (!problem.isEmpty()) return {std::nullopt, problem};
    // Reached only when no problem was recorded, which means all four reads returned a value, so
    // every dereference is of a filled optional.
    return {XYPlotSettings{title_->text(), {*x0, *x1, *y0, *y1}}, {}};
}

std::optional<XYPlotSettings> XYPlotEditDialog::settings() const {
    return check().settings;
}

QString XYPlotEditDialog::problem() const {
    return check().problem;
}

void XYPlotEditDialog::revalidate() {
    const Checked checked = check();
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(checked.settings.has_value());
    problem_->setText(checked.problem);
    problem_->setVisible(!checked.problem.isEmpty());
}
