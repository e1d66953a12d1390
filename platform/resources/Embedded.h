// Named resources carried inside a program without Qt: the packs, which are
// started for every request and so must start in a millisecond or two. The
// build assembles the files into the program (jyx_embed_files); they are
// found by name without regard to letter case.
#pragma once
#include <optional>
#include <string_view>

namespace platform {

// The resource's bytes, or nothing when the program carries no such name.
std::optional<std::string_view> EmbeddedResource(std::string_view name);

}  // namespace platform
