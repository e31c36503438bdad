/*
 * Flattens each subsystem's families into one list, built on the first call and kept afterwards.
 */
#include "formulas/all_families.h"

#include <vector>

#include "formulas/subsystems.h"

namespace formulas {

std::span<const wb::Family* const> all_families() {
  static const std::vector<const wb::Family*> families = [] {
    std::vector<const wb::Family*> all;
    for (auto subsystem : subsystems)
      for (const wb::Family* f : subsystem()) all.push_back(f);
    return all;
  }();
  return families;
}

}  // namespace formulas
