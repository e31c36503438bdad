#include "formulas/mathematics/commercial/commercial.h"

namespace formulas::commercial {

std::span<const wb::Family* const> families() {
  static const wb::Family* const all[] = {&formel_m_1, &formel_m_2, &formel_m_3, &formel_m_4};
  return all;
}

}  // namespace formulas::commercial
