// Kept window bounds applied to a window: each member that is not 0, in the order Left,
// Top, Width, Height; a 0 keeps the window's designed value.
#pragma once

#include "form.h"
#include "form_pos.h"

namespace lex {

void ApplyFormPos(Form& form, const TFormPos& pos);

} // namespace lex
