// How the birth-data code reaches the resource pack: a call that asks JyxRes
// for one named resource and returns once the pack has ended, leaving the
// file in the program folder (an enciphered "CRC-" name arrives without
// those four characters). The start-up code supplies the real request.
#pragma once
#include <functional>
#include <string>

namespace jyx {

using PackRequest = std::function<void(const std::string& resourceName)>;

}  // namespace jyx
