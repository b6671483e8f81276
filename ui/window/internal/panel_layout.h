#pragma once

// The panel as a table of rows (control_row.h), at its designed geometry.

#include <span>

#include "control_row.h"
#include "panel_controls.h"

using PanelRow = ControlRow<PanelControls>;

std::span<const PanelRow> panelLayout();
