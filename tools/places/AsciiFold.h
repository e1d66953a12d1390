// Folds a UTF-8 place name to plain ASCII (letters without their accents).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace places {

// Nothing when the name holds a character with no ASCII form here.
std::optional<std::string> FoldToAscii(std::string_view utf8);

}  // namespace places
