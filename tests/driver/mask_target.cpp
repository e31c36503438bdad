/*
 * Drives a bare formula mask that holds every family. A title can be chosen only if the catalogue
 * list of its group contains it, and the decimal settings are written straight into the mask's
 * host.
 */
#include "tests/driver/mask_target.h"

#include "catalogue/catalogue.h"
#include "formulas/all_families.h"

namespace driver {

namespace {

catalogue::Group titles_of(int group) {
  switch (group) {
    case 1: return catalogue::Group::mathematics_titles;
    case 2: return catalogue::Group::physics_titles;
    case 3: return catalogue::Group::chemistry_titles;
    case 4: return catalogue::Group::computer_science_titles;
    // Any group other than 1 to 4, such as 0 or 6, falls through to the biology list.
    default: return catalogue::Group::biology_titles;
  }
}

}  // namespace

MaskTarget::MaskTarget() : window_(formulas::all_families()) {}

bool MaskTarget::choose(int group, const std::string& title) {
  for (std::string_view t : catalogue::texts_of(titles_of(group)))
    if (t == title) {
      window_.workbench().select_formula(group, title);
      return true;
    }
  return false;
}

void MaskTarget::settings(int parameter_decimals, int result_decimals) {
  window_.host.parameter_decimals = parameter_decimals;
  window_.host.result_decimals = result_decimals;
}

}  // namespace driver
