// Every formula id that an enrolled family can show has its picture in the picture library.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "workbench/family.h"
#include "picture_library/dll_qv.h"

namespace {

std::set<std::string> shown_ids() {
  std::set<std::string> ids;
  auto add_variant = [&](const wb::Variant* v) {
    if (v) ids.insert(std::string(v->id));
  };
  for (const wb::Family* f : wb::enrolled_families()) {
    if (f->hooks && f->hooks->entry) ids.insert(std::string(f->name));  // a procedure of its own shows its stem
    if (f->hooks) add_variant(f->hooks->unsought);
    for (int k = 0; k < f->option_buttons(); ++k) {
      add_variant(f->options[static_cast<std::size_t>(k)].variant);
      if (!f->options[static_cast<std::size_t>(k)].picture.empty())
        ids.insert(std::string(f->options[static_cast<std::size_t>(k)].picture));
    }
  }
  return ids;
}

TEST(FormulaPictures, EveryBuiltFamilyHasItsPictures) {
  const dll_qv library;
  const std::set<std::string> ids = shown_ids();
  EXPECT_GT(ids.size(), 100u);
  for (const std::string& id : ids) {
    const qv_bitmap picture = library.setze_formel(id);
    EXPECT_FALSE(picture.empty()) << id;
  }
}

}  // namespace
