#include "formulas/mathematics/equations/equations.h"

namespace formulas::equations {

std::span<const wb::Family* const> families() { return {}; }

}  // namespace formulas::equations
