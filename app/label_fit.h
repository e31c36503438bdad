#pragma once
// Our fonts run wider than those the windows were laid out for: a label with a fixed text
// grows to that text instead of losing its end.

#include "platform/controls.h"

namespace app {

// Widens (and heightens) the label to its text; never shrinks it.
void fit_to_text(platform::Label& label);

}  // namespace app
