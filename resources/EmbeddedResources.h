#pragma once
// Text assets of resources/ compiled into the binary at build time.
#include <optional>
#include <string_view>

namespace resources {

/// The text of the asset named `name` (its file name without extension); nullopt if there is none.
std::optional<std::string_view> Find(std::string_view name);

}  // namespace resources
