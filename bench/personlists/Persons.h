// The persons of the person-list bench: names and birth data made the same
// way every time (the same persons, in the same order, whatever the number),
// each one whose birth data a chart can be computed from.
#pragma once
#include <filesystem>

namespace bench {

// Appends persons to BirthData.qzv and Names.qzv of the program folder, by
// the store's own record and line writers, until Names.qzv lists `total`;
// false when a person made could not be used or the files were not written.
bool AppendPersons(const std::filesystem::path& folder, int total);

}  // namespace bench
