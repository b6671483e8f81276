#pragma once

// The "Canal et récepteur" window as a table of rows (control_row.h), at its
// designed geometry in a client area of kReceiverClientSize. A scaling
// container can scale every row from these numbers.

#include <QSize>
#include <span>

#include "control_row.h"
#include "receiver_controls.h"

using ReceiverRow = ControlRow<ReceiverControls>;

inline constexpr QSize kReceiverClientSize{650, 1060};

std::span<const ReceiverRow> receiverLayout();
