/*
 * Drives the workbench over a memory mask with every enrolled family. A choice is checked against
 * the catalogue list of its group, settings are written straight into the host, and each message
 * the host recorded is reported.
 */
#include "tests/driver/memory_target.h"

#include "catalogue/catalogue.h"
#include "workbench/family.h"

namespace driver {

MemoryTarget::MemoryTarget() : bench_(wb::enrolled_families()) {}

bool MemoryTarget::choose(int group, const std::string& title) {
  // Only what the subject's list holds can be chosen.
  static constexpr catalogue::Group lists[] = {catalogue::Group::mathematics_titles, catalogue::Group::physics_titles,
                                               catalogue::Group::chemistry_titles,
                                               catalogue::Group::computer_science_titles,
                                               catalogue::Group::biology_titles};
  // A group that is not a subject stops here, before lists is indexed with group - 1; group 2, for
  // example, reads the physics titles.
  if (!wb::is_subject(group)) return false;
  for (std::string_view t : catalogue::texts_of(lists[group - 1])) {
    if (t != title) continue;
    bench_.choose(group, title);
    return true;
  }
  return false;
}

void MemoryTarget::settings(int parameter_decimals, int result_decimals) {
  bench_.host.parameter_decimals = parameter_decimals;
  bench_.host.result_decimals = result_decimals;
}

std::vector<Message> MemoryTarget::messages() const {
  std::vector<Message> all;
  // Each host message is reported with kind "information" and its own caption and text, in the
  // order recorded.
  for (const auto& m : bench_.host.messages) all.push_back({"information", m.caption, m.text});
  return all;
}

}  // namespace driver
