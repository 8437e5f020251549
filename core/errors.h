// Exceptions the core raises to its callers: a numeric text that cannot be converted,
// and a file that cannot be created, opened, read or written.
#pragma once

#include <stdexcept>
#include <string>

namespace lex {

class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const std::string& what) : std::runtime_error(what) {}
};

class InOutError : public std::runtime_error {
public:
    explicit InOutError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace lex
