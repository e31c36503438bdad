/*
 * Collects the fourteen equation families, m_14 to m_27 in order, in one static array and returns
 * a span over it, which stays valid for the whole program.
 */
#include "formulas/mathematics/equations/equations.h"

namespace formulas::equations {

std::span<const wb::Family* const> families() {
  static const wb::Family* const all[] = {&formel_m_14, &formel_m_15, &formel_m_16, &formel_m_17,
                                          &formel_m_18, &formel_m_19, &formel_m_20, &formel_m_21,
                                          &formel_m_22, &formel_m_23, &formel_m_24, &formel_m_25,
                                          &formel_m_26, &formel_m_27};
  return all;
}

}  // namespace formulas::equations
