// The rendered pictures embedded in the library, by resource number.
#pragma once

#include <cstdint>
#include <span>

namespace qv_detail {

// The PNG of picture `number`, or an empty span when the library holds none under it.
std::span<const std::uint8_t> embedded_picture(int number) noexcept;

}  // namespace qv_detail
