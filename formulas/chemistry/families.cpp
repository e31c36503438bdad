/*
 * Gathers the eleven chemistry families in one static array and returns a span over it, so the
 * span stays valid for the whole program.
 */
#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

std::span<const wb::Family* const> families() {
  static const wb::Family* const all[] = {
      &formel_stoechiometrie_atommasse,
      &formel_c_2,
      &formel_c_3,
      &formel_c_4,
      &formel_c_5,
      &formel_c_6,
      &formel_c_7,
      &formel_c_8,
      &formel_c_9,
      &formel_c_10,
      &formel_c_11,
  };
  return all;
}

}  // namespace formulas::chemistry
