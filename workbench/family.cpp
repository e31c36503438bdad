/*
 * Keeps the list that Enrolment objects fill during static initialization, and looks up a
 * formula's quantities among the rows a variant reads.
 */
#include "workbench/family.h"

#include <limits>
#include <vector>

namespace wb {

namespace {
std::vector<const Family*>& enrolled() {
  // Function-local, so it is built on first use by any file's enrolment.
  static std::vector<const Family*> families;
  return families;
}
}  // namespace

double Values::operator[](const Row& quantity) const {
  for (int k = 1; k <= row_count; ++k) {
    const Row& r = (*rows_)[static_cast<std::size_t>(k - 1)];
    if (r.is_read() && r == quantity) return row(k);
  }
  ++missing_;
  return std::numeric_limits<double>::quiet_NaN();
}

Enrolment::Enrolment(const Family& f) { enrolled().push_back(&f); }

std::span<const Family* const> enrolled_families() { return enrolled(); }

}  // namespace wb
