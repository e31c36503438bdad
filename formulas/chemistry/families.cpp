#include "formulas/chemistry/chemistry.h"

namespace formulas::chemistry {

std::span<const wb::Family* const> families() { return {}; }

}  // namespace formulas::chemistry
