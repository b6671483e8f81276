#pragma once

// The controls of "Courbe TEB" the window works with, as the builder created them.

class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class XYPlot;

struct BerCurveControls {
    QDoubleSpinBox* snrMin = nullptr;
    QDoubleSpinBox* snrMax = nullptr;
    QDoubleSpinBox* snrStep = nullptr;
    QDoubleSpinBox* errors = nullptr;  // errors per point
    QDoubleSpinBox* maxBits = nullptr; // bits at most per point
    QPushButton* start = nullptr;
    QPushButton* stop = nullptr;
    QPushButton* saveCsv = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* channel = nullptr; // the channel the next sweep uses
    XYPlot* plot = nullptr;
};
