#include "formulas/biology/biology.h"

namespace formulas::biology {

std::span<const wb::Family* const> families() { return {}; }

}  // namespace formulas::biology
