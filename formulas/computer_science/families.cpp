#include "formulas/computer_science/computer_science.h"

namespace formulas::number_bases {

std::span<const wb::Family* const> families() { return {}; }

}  // namespace formulas::number_bases
