/*
 * Builds the error-rate curve window in Qt layouts: on the left, a form of sweep settings, start
 * and stop buttons, a progress bar, buttons to keep, clear and save curves, and a settings line;
 * on the right, a plot with a logarithmic y axis. Each helper creates one widget, gives it its
 * objectName and accessible name, adds it to the layout it is given and returns it, and the caller
 * stores the widget in BerCurveControls. The widgets are parented to `window` once the outer
 * layout is created on it.
 */
#include "ber_curve_builder.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "xy_plot.h"

namespace {

// Limits, start value, shown decimals and arrow step, in the order the braced rows below give
// them: {-10, 40, 0, 1, 1} is -10 to 40 dB, starting at 0, one decimal, step 1.
struct BoxRange {
    double low, high, value;
    int decimals;
    double step;
};

// A box of the form; its caption is its row's label and its accessible name.
QDoubleSpinBox* addSpinBox(QFormLayout* form, const char* name, const QString& caption,
                           const BoxRange& range, const QString& suffix = {},
                           QLabel** captionLabel = nullptr) {
    auto* box = new QDoubleSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->setRange(range.low, range.high);
    box->setDecimals(range.decimals);
    box->setSingleStep(range.step);
    box->setValue(range.value);
    box->setSuffix(suffix);
    // Group separators make large counts such as the 1e7 bit limit readable.
    box->setGroupSeparatorShown(true);
    // valueChanged fires only when editing ends or an arrow is used, not at each typed digit, so a
    // half-typed value such as the 1 of 15 is never acted on.
    box->setKeyboardTracking(false);
    auto* label = new QLabel(caption);
    label->setBuddy(box);
    form->addRow(label, box);
    // The label is handed back only on request, so the caller can reach it after construction.
    if (captionLabel != nullptr) *captionLabel = label;
    return box;
}

QComboBox* addComboBox(QFormLayout* form, const char* name, const QString& caption,
                       const QStringList& items) {
    auto* box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->setAccessibleName(caption);
    box->addItems(items);
    // This overload of addRow makes the caption label itself and sets the box as its buddy.
    form->addRow(caption, box);
    return box;
}

QPushButton* addButton(QBoxLayout* layout, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(caption);
    layout->addWidget(button);
    return button;
}

XYPlot* createPlot(const QString& caption) {
    auto* plot = new XYPlot;
    plot->setObjectName(QStringLiteral("PlotBer"));
    plot->setAccessibleName(caption);
    plot->setTitle(caption);
    // Error rates span several decades, so the y axis is logarithmic.
    plot->setLogarithmicY(true);
    // Channel 0 already exists and takes the measured points, drawn with markers; the theory curve
    // is added after it.
    plot->channel(kBerMeasuredChannel).setName(QStringLiteral("mesure"));
    plot->channel(kBerMeasuredChannel).setMarkersVisible(true);
    plot->addChannel(QStringLiteral("théorie"), QColor(255, 215, 0));
    plot->xAxis().setTitle(QStringLiteral("Es/N0 (dB)"));
    plot->yAxis().setTitle(QStringLiteral("TEB"));
    plot->setMinimumSize(560, 360);
    return plot;
}

} // namespace

BerCurveControls buildBerCurveControls(QWidget* window) {
    BerCurveControls c;
    const QString dB = QStringLiteral(" dB");
    auto* form = new QFormLayout;
    c.axis = addComboBox(form, "ComboBoxAxis", QStringLiteral("Axe"),
                         {QStringLiteral("Es/N0"), QStringLiteral("Eb/N0")});
    c.snrMin = addSpinBox(form, "SpinBoxSnrMin", QStringLiteral("Es/N0 minimum"),
                          {-10, 40, 0, 1, 1}, dB, &c.snrMinCaption);
    c.snrMax = addSpinBox(form, "SpinBoxSnrMax", QStringLiteral("Es/N0 maximum"),
                          {-10, 40, 20, 1, 1}, dB, &c.snrMaxCaption);
    c.snrStep = addSpinBox(form, "SpinBoxSnrStep", QStringLiteral("Pas"), {0.1, 10, 1, 1, 0.5}, dB);
    // Zero decimals keep these counts whole.
    c.errors = addSpinBox(form, "SpinBoxErrors", QStringLiteral("Erreurs par point"),
                          {1, 1e7, 100, 0, 10});
    // A double box is used because 1e12 is beyond the range of an int spin box.
    c.maxBits = addSpinBox(form, "SpinBoxMaxBits", QStringLiteral("Bits maximum par point"),
                           {1e3, 1e12, 1e7, 0, 1e6});

    auto* controls = new QVBoxLayout;
    controls->addLayout(form);
    auto* buttons = new QHBoxLayout;
    c.start = addButton(buttons, "ButtonStart", QStringLiteral("Lancer"));
    c.stop = addButton(buttons, "ButtonStop", QStringLiteral("Arrêter"));
    controls->addLayout(buttons);

    c.progress = new QProgressBar;
    c.progress->setObjectName(QStringLiteral("ProgressSweep"));
    c.progress->setAccessibleName(QStringLiteral("Progression"));
    c.progress->setRange(0, kBerProgressSteps);
    c.progress->setValue(0);
    controls->addWidget(c.progress);

    auto* curves = new QHBoxLayout;
    c.keepCurve = addButton(curves, "ButtonKeepCurve", QStringLiteral("Garder la courbe"));
    c.clearCurves = addButton(curves, "ButtonClearCurves", QStringLiteral("Effacer les courbes"));
    controls->addLayout(curves);
    c.saveCsv = addButton(controls, "ButtonSaveCsv", QStringLiteral("Enregistrer CSV…"));

    c.channel = new QLabel;
    c.channel->setObjectName(QStringLiteral("LabelChannel"));
    // Named for what it is; its description carries the line as shown.
    c.channel->setAccessibleName(QStringLiteral("Réglages de la mesure"));
    // Word wrap lets a long settings line break instead of widening the control column.
    c.channel->setWordWrap(true);
    controls->addWidget(c.channel);
    // The stretch keeps the controls at the top and puts any extra height below them.
    controls->addStretch();

    c.plot = createPlot(QStringLiteral("Taux d'erreur binaire"));

    auto* layout = new QHBoxLayout(window);
    layout->addLayout(controls);
    // Stretch factor 1 gives all extra width to the plot; the control column keeps its size hint.
    layout->addWidget(c.plot, 1);
    return c;
}
