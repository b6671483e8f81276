// The edit dialog (driven through its fields, without exec) and what
// assistive technology reads from the plot.

#include "plot_samples.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Fields are found by object name ("title", "xMin", "xMax", "yMin", "yMax"); an unknown name
// returns null.
QLineEdit* field(XYPlotEditDialog& dialog, const char* name) {
    return dialog.findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* okButton(XYPlotEditDialog& dialog) {
    return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

} // namespace

class PlotEditAndAccessTest : public QObject {
    Q_OBJECT

private slots:
    // The C locale as default keeps number formatting independent of the machine; the tests that
    // switch locale set it back to C.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void toolbarButtonsAreInThePlotsAccessibleTree();
    void dialogIsFrenchAndShowsCurrentSettings();
    void appliesTypedTitleAndRanges();
    void refusesRangesThatAreNotRanges_data();
    void refusesRangesThatAreNotRanges();
    void readsCommaDecimalsInFrenchLocale();
    void readsNumbersWithCommaOrPoint_data();
    void readsNumbersWithCommaOrPoint();
    void writesNumbersTheFrenchWay_data();
    void writesNumbersTheFrenchWay();
    void saysWhichFieldIsWrongAndWhy_data();
    void saysWhichFieldIsWrongAndWhy();
    void accessibleTextAndValue();
    void accessibleInterfaceCarriesTheCount();
    void announcesTheCountOncePerBatch();
};

void PlotEditAndAccessTest::dialogIsFrenchAndShowsCurrentSettings() {
    XYPlot plot;
    plot_samples::setUpSpectrumPlot(plot);
    XYPlotEditDialog dialog;
    dialog.setSettings(plot.settings());

    QStringList labels;
    auto* form = dialog.findChild<QFormLayout*>();
    for (int row = 0; row < form->rowCount(); ++row)
        if (QLayoutItem* item = form->itemAt(row, QFormLayout::LabelRole))
            labels << qobject_cast<QLabel*>(item->widget())->text();
    QCOMPARE(labels, (QStringList{"Titre", "X min", "X max", "Y min", "Y max"}));
    QCOMPARE(okButton(dialog)->text(), QStringLiteral("OK"));
    QCOMPARE(dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text(),
             QStringLiteral("Annuler"));

    // These values come from the spectrum setup: title "spectre", X from 0 to 14000, Y max 1.
    QCOMPARE(field(dialog, "title")->text(), QStringLiteral("spectre"));
    QCOMPARE(field(dialog, "xMin")->text(), QStringLiteral("0"));
    QCOMPARE(field(dialog, "xMax")->text(), QStringLiteral("14000"));
    QCOMPARE(field(dialog, "yMax")->text(), QStringLiteral("1"));
}

void PlotEditAndAccessTest::appliesTypedTitleAndRanges() {
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    XYPlotEditDialog dialog;
    dialog.setSettings(plot.settings());
    field(dialog, "title")->setText(QStringLiteral("Signal zoomé"));
    field(dialog, "xMin")->setText(QStringLiteral("100"));
    field(dialog, "xMax")->setText(QStringLiteral("250.5"));
    field(dialog, "yMin")->setText(QStringLiteral("-0.3"));
    // Exponent notation is accepted; it is read as 0.1, which the check on the applied Y max
    // confirms.
    field(dialog, "yMax")->setText(QStringLiteral("1e-1"));
    QVERIFY(okButton(dialog)->isEnabled());

    // settings() is empty whenever any field fails to read or the ranges are invalid, so it is
    // checked before being applied.
    const std::optional<XYPlotSettings> chosen = dialog.settings();
    QVERIFY(chosen);
    QVERIFY(plot.applySettings(*chosen));
    QCOMPARE(plot.title(), QStringLiteral("Signal zoomé"));
    QCOMPARE(plot.xAxis().min(), 100.0);
    QCOMPARE(plot.xAxis().max(), 250.5);
    QCOMPARE(plot.yAxis().min(), -0.3);
    QCOMPARE(plot.yAxis().max(), 0.1);
    QVERIFY(!plot.xAxis().isTracking()); // a manual view, like a zoom
    // Zooming out steps back to the view before the applied one, which proves the applied view
    // entered the zoom history.
    plot.zoomOut();
    QCOMPARE(plot.xAxis().max(), 100.0); // and it went into the history
}

void PlotEditAndAccessTest::refusesRangesThatAreNotRanges_data() {
    QTest::addColumn<QString>("xMin");
    QTest::addColumn<QString>("xMax");
    QTest::newRow("reversed") << "20"
                              << "10";
    QTest::newRow("empty width") << "5"
                                 << "5";
    QTest::newRow("not a number") << "abc"
                                  << "10";
    QTest::newRow("empty") << ""
                           << "10";
    QTest::newRow("infinite") << "0"
                              << "inf";
}

void PlotEditAndAccessTest::refusesRangesThatAreNotRanges() {
    QFETCH(QString, xMin);
    QFETCH(QString, xMax);
    XYPlotEditDialog dialog;
    // The dialog starts valid, X 0 to 100 and Y 0 to 1, so the enabled OK button below shows that
    // only the typed X fields disable it.
    dialog.setSettings({QStringLiteral("t"), {0, 100, 0, 1}});
    QVERIFY(okButton(dialog)->isEnabled());
    field(dialog, "xMin")->setText(xMin);
    field(dialog, "xMax")->setText(xMax);
    // An invalid pair both empties settings() and disables OK, so the dialog cannot be accepted
    // with it.
    QVERIFY(!dialog.settings());
    QVERIFY(!okButton(dialog)->isEnabled());
}

void PlotEditAndAccessTest::readsCommaDecimalsInFrenchLocale() {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    XYPlotEditDialog dialog;
    dialog.setSettings({QStringLiteral("t"), {0, 0.5, 0, 1}});
    // Under the French default locale the dialog writes the decimal comma.
    QCOMPARE(field(dialog, "xMax")->text(), QStringLiteral("0,5"));
    field(dialog, "yMax")->setText(QStringLiteral("1,25"));
    QCOMPARE(dialog.settings()->ranges.yMax, 1.25);
    QLocale::setDefault(QLocale::c());
}

void PlotEditAndAccessTest::readsNumbersWithCommaOrPoint_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "0,5" << true << 0.5;
    QTest::newRow("decimal point") << "0.5" << true << 0.5;
    QTest::newRow("negative with comma") << "-0,3" << true << -0.3;
    QTest::newRow("exponent with comma") << "2,5e2" << true << 250.0;
    QTest::newRow("exponent alone") << "1e-3" << true << 0.001;
    QTest::newRow("whole number") << "51119" << true << 51119.0;
    // Leading and trailing spaces are trimmed, but any grouping separator inside the number,
    // whether space, narrow space or a point before a comma, makes it unreadable.
    QTest::newRow("spaces around") << "  12,5 " << true << 12.5;
    QTest::newRow("thousands with a space") << "51 119" << false << 0.0;
    QTest::newRow("thousands with a narrow space") << "51\u202f119" << false << 0.0;
    QTest::newRow("thousands and decimals") << "1.000,5" << false << 0.0;
    QTest::newRow("two commas") << "1,000,5" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void PlotEditAndAccessTest::readsNumbersWithCommaOrPoint() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const std::optional<double> read = XYPlotEditDialog::readNumber(text);
    QCOMPARE(read.has_value(), valid);
    if (valid) QCOMPARE(*read, value);
    // The locale the program runs in makes no difference.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(XYPlotEditDialog::readNumber(text).has_value(), valid);
    QLocale::setDefault(QLocale::c());
}

void PlotEditAndAccessTest::writesNumbersTheFrenchWay_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // The text is written in French style whatever the default locale: no grouping, a decimal
    // comma, and an exponent as "1E-07".
    QTest::newRow("no thousands separator") << 51119.0 << "51119";
    QTest::newRow("decimal comma") << 0.5 << "0,5";
    QTest::newRow("negative") << -0.25 << "-0,25";
    QTest::newRow("small") << 1e-7 << "1E-07";
}

void PlotEditAndAccessTest::writesNumbersTheFrenchWay() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(XYPlotEditDialog::writeNumber(value), text);
    QLocale::setDefault(QLocale::c());
    // Reading back under the C locale must give exactly the same double, so the written text loses
    // no precision for these values.
    QCOMPARE(*XYPlotEditDialog::readNumber(text), value);
}

void PlotEditAndAccessTest::saysWhichFieldIsWrongAndWhy_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The problem text names the field for a bad single value and the axis for a bad min/max pair.
    QTest::addColumn<QString>("problem"); // empty: accepted
    QTest::newRow("French decimal accepted") << "xMax" << "0,5" << "";
    QTest::newRow("point accepted") << "yMin" << "-0.5" << "";
    QTest::newRow("not a number")
        << "xMin" << "abc"
        << "X min : « abc » n'est pas un nombre (virgule ou point décimal, sans séparateur de "
           "milliers).";
    QTest::newRow("thousands separator")
        << "yMax" << "1 000"
        << "Y max : « 1 000 » n'est pas un nombre (virgule ou point décimal, sans séparateur de "
           "milliers).";
    QTest::newRow("empty") << "yMin" << "" << "Y min : le champ est vide.";
    QTest::newRow("infinite") << "xMax" << "inf" << "X max : la valeur doit être finie.";
    // With xMax left at 100, a minimum of 200 reverses the X range.
    QTest::newRow("reversed") << "xMin" << "200" << "X : le minimum doit être inférieur au maximum.";
    QTest::newRow("equal") << "yMax" << "0" << "Y : le minimum doit être inférieur au maximum.";
    // With xMin 0, a maximum of 1e-303 is positive but too close to the minimum.
    QTest::newRow("too narrow")
        << "xMax" << "1e-303" << "X : l'écart entre minimum et maximum est trop petit.";
}

void PlotEditAndAccessTest::saysWhichFieldIsWrongAndWhy() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    XYPlotEditDialog dialog;
    dialog.setSettings({QStringLiteral("t"), {0, 100, 0, 1}});
    // The dialog is shown so that isVisible() can become true for the problem label.
    dialog.show();
    auto* line = dialog.findChild<QLabel*>(QStringLiteral("problem"));
    QVERIFY(line);
    QVERIFY(line->isHidden());
    ::field(dialog, qPrintable(field))->setText(text);
    QCOMPARE(dialog.problem(), problem);
    QCOMPARE(okButton(dialog)->isEnabled(), problem.isEmpty());
    QCOMPARE(line->isVisible(), !problem.isEmpty());
    QCOMPARE(line->text(), problem);
}

void PlotEditAndAccessTest::accessibleTextAndValue() {
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    // With zero points the count takes the singular "point".
    QCOMPARE(plot.accessibleText(), QStringLiteral("Signal COFDM : 0 point"));
    // A fixed seed makes the generated tick reproducible; it adds 1136 points.
    std::mt19937 random(2);
    plot_samples::appendTimeTick(plot.channel(0), 0, random);
    QCOMPARE(plot.accessibleText(), QStringLiteral("Signal COFDM : 1136 points"));
    // The accessible value is the point count as a double.
    QCOMPARE(plot.accessibleValue(), 1136.0);
}

void PlotEditAndAccessTest::accessibleInterfaceCarriesTheCount() {
    // Installed before the interface is queried; Name then gives the object name and Description
    // the title with the point count.
    installInstrumentAccessibility();
    XYPlot plot;
    plot.setObjectName(QStringLiteral("iXYPlot1"));
    plot_samples::setUpSpectrumPlot(plot);
    std::mt19937 random(2);
    plot_samples::appendSpectrum(plot.channel(0), random);
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&plot);
    QVERIFY(access);
    QCOMPARE(access->text(QAccessible::Name), QStringLiteral("iXYPlot1"));
    QCOMPARE(access->text(QAccessible::Description), QStringLiteral("spectre : 13999 points"));
    QVERIFY(access->valueInterface());
    QCOMPARE(access->valueInterface()->currentValue().toDouble(), 13999.0);
}

void PlotEditAndAccessTest::toolbarButtonsAreInThePlotsAccessibleTree() {
    installInstrumentAccessibility();
    XYPlot plot;
    plot_samples::setUpSpectrumPlot(plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&plot);
    // Walks the tree down from the plot, as a screen reader does.
    QStringList names;
    // Held in a std::function so that the lambda can call itself. The depth limit bounds the walk,
    // and each child must report this node as its parent and its own index, as a screen reader
    // relies on.
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* node,
                                                                 int depth) {
        if (node == nullptr || depth > 4) return;
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY(child != nullptr);
            QCOMPARE(child->parent(), node);
            QCOMPARE(node->indexOfChild(child), i);
            // Only buttons and check boxes are collected, in tree order, which the expected list
            // follows.
            if (child->role() == QAccessible::Button || child->role() == QAccessible::CheckBox)
                names << child->text(QAccessible::Name);
            walk(child, depth + 1);
        }
    };
    walk(access, 0);
    QCOMPARE(names, QStringList({"Reprendre", "Pause", "Mode axes (glisser pour déplacer, molette "
                                 "pour zoomer)", "Zoom avant", "Zoom arrière", "Zoom rectangle",
                                 "Curseur", "Modifier…", "Copier l'image", "Enregistrer…",
                                 "Imprimer…"}));
}

void PlotEditAndAccessTest::announcesTheCountOncePerBatch() {
    XYPlot plot;
    plot_samples::setUpTimePlot(plot);
    QSignalSpy announced(&plot, &XYPlot::pointCountChanged);
    std::mt19937 random(4);
    plot_samples::appendTimeTick(plot.channel(0), 0, random); // 1136 points, one tick
    // Nothing is emitted during the tick; the announcement waits for the event loop.
    QCOMPARE(announced.count(), 0); // told after the tick, not 1136 times during it
    // Processing events delivers the tick's announcement before Clear queues its own, so the two
    // arrive in order: 1136 and then 0.
    QCoreApplication::processEvents();
    plot.channel(0).Clear();
    QCoreApplication::processEvents();
    QCOMPARE(announced.count(), 2);
    QCOMPARE(announced[0][0].toInt(), 1136);
    QCOMPARE(announced[1][0].toInt(), 0);
}

QTEST_MAIN(PlotEditAndAccessTest)
#include "test_plot_edit_and_access.moc"
