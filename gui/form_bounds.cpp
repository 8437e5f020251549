/*
 * Overlays bounds on a form through its setters; negative values are applied too.
 */
#include "form_bounds.h"

namespace lex {

void ApplyFormPos(Form& form, const TFormPos& pos) {
    if (pos.Left != 0) form.SetLeft(pos.Left);
    if (pos.Top != 0) form.SetTop(pos.Top);
    if (pos.Width != 0) form.SetWidth(pos.Width);
    if (pos.Height != 0) form.SetHeight(pos.Height);
}

} // namespace lex
