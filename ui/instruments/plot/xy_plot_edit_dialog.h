#pragma once

// The small dialog behind the toolbar's edit button: the plot's title and the
// ranges of both axes. Numbers are read and written in the operator's locale;
// OK stays disabled until every range is a number pair with min below max.

#include "xy_plot_navigator.h"

#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QLineEdit;

struct XYPlotSettings {
    QString title;
    XYPlotView ranges;
};

class XYPlotEditDialog : public QDialog {
    Q_OBJECT

public:
    explicit XYPlotEditDialog(QWidget* parent = nullptr);

    void setSettings(const XYPlotSettings& settings);
    // What the fields hold, or nothing while a range is not valid.
    std::optional<XYPlotSettings> settings() const;

private:
    std::optional<double> number(const QLineEdit* field) const;
    void revalidate();

    QLineEdit* title_;
    QLineEdit* xMin_;
    QLineEdit* xMax_;
    QLineEdit* yMin_;
    QLineEdit* yMax_;
    QDialogButtonBox* buttons_;
};
