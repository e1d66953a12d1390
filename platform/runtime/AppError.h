// The numbered error the programs' own classes raise: the first number of the
// range for application errors (80040000 hexadecimal) and a description text.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

inline constexpr std::int32_t kAppErrorNumber = std::int32_t(0x80040000u);  // -2147221504

class AppError : public std::runtime_error {
 public:
  explicit AppError(const std::string& description, std::int32_t number = kAppErrorNumber)
      : std::runtime_error(description), number_(number) {}
  std::int32_t number() const { return number_; }
  std::string description() const { return what(); }

 private:
  std::int32_t number_;
};

}  // namespace platform
