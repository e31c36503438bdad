#include "formulas/biology/biology.h"

namespace formulas::biology {

std::span<const wb::Family* const> families() {
  static const wb::Family* const all[] = {
      &formel_b_1,
      &formel_b_2,
      &formel_b_3,
      &formel_b_4,
      &formel_b_5,
      &formel_b_6,
  };
  return all;
}

}  // namespace formulas::biology
