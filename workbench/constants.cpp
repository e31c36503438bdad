/*
 * Returns a constant's catalogue text, or its formatted value when the text is empty.
 */
#include "workbench/constants.h"

#include "workbench/number_text.h"

namespace wb {

std::string shown_text(const PhysicalConstant& constant) {
  if (!constant.text.empty()) return std::string(constant.text);
  return fixed_value_text(constant.value);
}

}  // namespace wb
