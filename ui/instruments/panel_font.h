#pragma once

#include <QFont>
#include <QString>

// Family of the panel's text: the free Tahoma that Debian ships with Wine,
// loaded on first use (regular and bold); the default sans family when absent.
QString panelFontFamily();

// The panel's text: that family at 13 pixels.
QFont panelFont();
