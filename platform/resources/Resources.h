// Named resources that each program carries inside itself (compiled in with
// jyx_add_resources), found by name without regard to letter case.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The resource's bytes, or nothing when the program carries no such name.
std::optional<QByteArray> ResourceBytes(std::string_view name);
// The resource path (":/res/<exact name>") for a name in any letter case,
// or an empty string.
QString ResourcePath(std::string_view name);
// Every resource name the program carries.
QStringList ResourceNames();

}  // namespace platform
