#pragma once

// "Signal reçu": the real part of the received signal over the last four
// symbols, one point per µs, each guard interval shaded.
//
// CSV: t_us;re;guard, one line per µs shown, guard 1 inside a guard interval.

#include <deque>
#include <vector>

#include "scope_view.h"

class ReceivedSignalView : public ScopeView {
    Q_OBJECT

public:
    static constexpr int kSymbolsShown = 4;

    explicit ReceivedSignalView(QWidget* parent = nullptr);

    // One received symbol: the real part of each µs, the first guardUs of them the guard.
    void addSymbol(std::vector<double> realParts, int guardUs);
    void clear();

    int microseconds() const;

    QString accessibleText() const override;
    double accessibleValue() const override { return microseconds(); }

    bool writeFigureCsv(QIODevice& device) const override;

protected:
    void holdData(bool held) override;
    void paintData(QPainter& painter, const XYPlotTheme& theme) override;

private:
    struct Symbol {
        std::vector<double> realParts;
        int guardUs = 0;
    };
    using Symbols = std::deque<Symbol>;

    void fitAxes();

    HeldData<Symbols> symbols_;
};
