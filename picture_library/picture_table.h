// The formula picture table: formula id to the resource number of its picture.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace qv_detail {

struct picture_row {
  std::string_view id;
  std::uint16_t number;
};

// Every row, in table order.
std::span<const picture_row> picture_table() noexcept;

// The number of the row whose id equals `id` byte for byte, or 0 when no row does.
int picture_number(std::string_view id) noexcept;

}  // namespace qv_detail
