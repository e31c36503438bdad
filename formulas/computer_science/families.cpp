/*
 * Returns a span over a static array of the six number-base conversion families, i_1_1 to i_1_6,
 * in order.
 */
#include "formulas/computer_science/computer_science.h"

namespace formulas::number_bases {

std::span<const wb::Family* const> families() {
  static const wb::Family* const all[] = {
      &formel_i_1_1, &formel_i_1_2, &formel_i_1_3, &formel_i_1_4, &formel_i_1_5, &formel_i_1_6,
  };
  return all;
}

}  // namespace formulas::number_bases
