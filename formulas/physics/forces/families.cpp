/*
 * Gathers the ten force formula families p_1 to p_10 into one list.
 */
#include "formulas/physics/forces/forces.h"

namespace formulas::forces {

// The span views a function-local static array, so it stays valid after return.
std::span<const wb::Family* const> families() {
  static const wb::Family* const all[] = {&formel_p_1, &formel_p_2, &formel_p_3, &formel_p_4, &formel_p_5,
                                          &formel_p_6, &formel_p_7, &formel_p_8, &formel_p_9, &formel_p_10};
  return all;
}

}  // namespace formulas::forces
