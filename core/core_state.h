// Puts every global table of the core back to its start state (used by tests).
#pragma once

namespace lex {
void ResetCoreState();
}
