// The one fixed line shown on the notice label of the windows.
#pragma once

#include <string_view>

namespace lex {

inline constexpr std::string_view NoticeText = "(c) Lexmoria";

} // namespace lex
