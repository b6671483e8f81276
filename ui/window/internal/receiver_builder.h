#pragma once

#include <span>

#include "receiver_layout.h"

class QWidget;

// Creates every row's control under `client` at its designed geometry, with
// its caption, accessible name and, for knobs, range, steps and start value;
// returns the controls the rows bind.
ReceiverControls buildReceiverControls(QWidget* client, std::span<const ReceiverRow> rows);
