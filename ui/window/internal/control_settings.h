#pragma once

// A layout row's settings once parsed: ordered key/value pairs, since some
// values depend on others being set first (a knob's range before its position).

#include <QList>
#include <QString>
#include <utility>

using Settings = QList<std::pair<QString, QString>>;

// Removes `key` from the settings and returns its value (empty when absent),
// for settings a builder handles itself rather than as a Qt property.
QString takeSetting(Settings& settings, const QString& key);
