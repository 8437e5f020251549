// The running score line and the record-count line.
#pragma once

#include <cstdint>
#include <string>

namespace lex {

extern int32_t CntAsked, CntRight, CntWrong;

std::string ScoreText();
std::string RecordsText();

} // namespace lex
