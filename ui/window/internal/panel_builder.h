#pragma once

#include <span>

#include "control_settings.h"
#include "panel_layout.h"

class QWidget;

// Creates every row's control under `client` (parents before children), with
// its geometry, settings, text and accessible name. A row the widgets cannot
// take (unknown parent or setting) throws std::logic_error, so a slip in the
// table shows at start-up rather than as a control quietly left at a default.
// Returns the controls the rows bind.
PanelControls buildPanel(QWidget* client, std::span<const ControlRow> rows);
