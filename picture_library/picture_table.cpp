#include "picture_library/picture_table.h"

namespace qv_detail {
namespace {

// Generated from picture_table.txt at configure time.
constexpr picture_row rows[] = {
#include "picture_table_rows.inc"
};

}  // namespace

std::span<const picture_row> picture_table() noexcept { return rows; }

int picture_number(std::string_view id) noexcept {
  // The whole table is walked and a later row would win, as the table is defined; at 1135
  // short comparisons this costs a few microseconds.
  int number = 0;
  for (const picture_row& row : rows) {
    if (row.id == id) number = row.number;
  }
  return number;
}

}  // namespace qv_detail
