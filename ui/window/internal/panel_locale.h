#pragma once

#include <QLocale>

// The panel and its windows speak French: "896,0 µs", "0,50".
inline QLocale panelLocale() {
    return QLocale(QLocale::French, QLocale::France);
}
