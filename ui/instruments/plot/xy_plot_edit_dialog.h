#pragma once

// The small dialog behind the toolbar's edit button: the plot's title and the
// ranges of both axes. Numbers are written the French way without thousands
// separators ("0,5", "51119") and read with either "," or "." as the decimal
// separator. OK stays disabled until every range is a number pair with min
// below max, and meanwhile a line under the fields says which field is wrong
// and why.

#include "xy_plot_navigator.h"

#include <QDialog>
#include <QString>

#include <optional>

class QDialogButtonBox;
class QLabel;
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
    // Why OK is disabled, in French; empty while the fields are valid.
    QString problem() const;

    // A number as typed in a field: "," or "." as decimal separator, an
    // exponent allowed, no thousands separator.
    static std::optional<double> readNumber(const QString& text);
    static QString writeNumber(double value);

private:
    struct Checked {
        std::optional<XYPlotSettings> settings;
        QString problem;
    };
    Checked check() const;
    void revalidate();

    QLineEdit* title_;
    QLineEdit* xMin_;
    QLineEdit* xMax_;
    QLineEdit* yMin_;
    QLineEdit* yMax_;
    QLabel* problem_;
    QDialogButtonBox* buttons_;
};
