#pragma once

// The controls of "Courbe TEB" the window works with, as the builder created them.

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class XYPlot;

struct BerCurveControls {
    QComboBox* axis = nullptr; // item 0: Es/N0, item 1: Eb/N0
    QDoubleSpinBox* snrMin = nullptr;
    QDoubleSpinBox* snrMax = nullptr;
    QLabel* snrMinCaption = nullptr; // the range's captions follow the axis
    QLabel* snrMaxCaption = nullptr;
    QDoubleSpinBox* snrStep = nullptr;
    QDoubleSpinBox* errors = nullptr;  // errors per point
    QDoubleSpinBox* maxBits = nullptr; // bits at most per point
    QPushButton* start = nullptr;
    QPushButton* stop = nullptr;
    QPushButton* saveCsv = nullptr;
    QPushButton* keepCurve = nullptr;
    QPushButton* clearCurves = nullptr;
    QProgressBar* progress = nullptr;
    QLabel* channel = nullptr; // the settings of the running (or last) sweep
    XYPlot* plot = nullptr;
};
