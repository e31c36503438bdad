/*
 * Gathers the 13 commercial formula families into one static array and returns them as a span, in
 * the order listed here.
 */
#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

std::span<const wb::Family* const> families() {
  static const wb::Family* const all[] = {
      &formel_m_1, &formel_m_2, &formel_m_3,  &formel_m_4,  &formel_m_5,  &formel_m_6, &formel_m_7,
      &formel_m_8, &formel_m_9, &formel_m_10, &formel_m_11, &formel_m_12, &formel_m_13};
  return all;
}

}  // namespace formulas::commercial
