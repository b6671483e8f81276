#pragma once

#include <span>

#include <QHash>
#include <QString>

#include "control_row.h"
#include "control_settings.h"

class QWidget;

// Creates controls under a window's client area from their rows: parents
// before children, each with its geometry, settings, text and accessible
// name. A row the widgets cannot take (unknown parent or setting) throws
// std::logic_error, so a slip in a table shows at start-up rather than as a
// control quietly left at a default.
class TableBuilder {
public:
    explicit TableBuilder(QWidget* client) : client_(client) {}

    QWidget* add(const ControlDescription& row);

private:
    QWidget* client_;
    QHash<QString, QWidget*> panels_; // the rows' parents, while building
};

// Builds every row and returns the controls the rows bind.
template <class Handles>
Handles buildTable(QWidget* client, std::span<const ControlRow<Handles>> rows) {
    Handles handles;
    TableBuilder builder(client);
    for (const ControlRow<Handles>& row : rows) {
        QWidget* widget = builder.add(row.description());
        if (row.bind != nullptr) row.bind(handles, widget);
    }
    return handles;
}
