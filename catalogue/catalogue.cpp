/*
 * Collects the texts of one catalogue group by scanning every entry in catalogue order.
 */
#include "catalogue.h"

namespace catalogue {

std::vector<std::string_view> texts_of(Group group) {
  std::vector<std::string_view> out;
  for (const Entry& e : entries)
    if (e.group == group) out.push_back(e.text);
  return out;
}

}  // namespace catalogue
