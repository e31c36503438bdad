#include "workbench/runner.h"

#include <string>

#include "catalogue/catalogue.h"
#include "workbench/workbench.h"

namespace wb {

namespace {

std::string row_text(const Row& r) {
  std::string t;
  t.reserve(r.prefix.size() + r.label.size() + r.suffix.size());
  t += r.prefix;
  t += r.label;
  t += r.suffix;
  return t;
}

platform::Label& label_of(const Workbench& w, int row) {
  return row == result_row ? *w.mask().label_ergebnis_2 : w.mask().label(row);
}

// Labels of plain rows and notes are set on every run; Symbol rows only while the symbol
// labels are pending, since placing the first one lowers the flag.
void set_labels(Workbench& w, const Variant& v) {
  auto plain = [&](int row, const Row& r) {
    if (r.symbol.empty()) label_of(w, row).set_text(row_text(r));
  };
  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind == RowKind::input || r.kind == RowKind::fixed_value) plain(k, r);
  }
  plain(result_row, v.result);

  if (w.labels_pending) {
    for (int k = 1; k <= row_count; ++k) {
      const Row& r = v.rows[k - 1];
      if (r.kind != RowKind::none && !r.symbol.empty()) w.set_symbol_label(k, r.symbol, row_text(r));
    }
    if (!v.result.symbol.empty()) w.set_symbol_label(result_row, v.result.symbol, row_text(v.result));
  }

  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind == RowKind::note && r.symbol.empty()) {
      w.mask().label(k).show();
      w.mask().label(k).set_text(row_text(r));
    } else if (r.kind == RowKind::note) {
      w.mask().label(k).show();
    }
  }
}

void show_constants(Workbench& w, const Variant& v) {
  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind != RowKind::fixed_value || r.constant == nullptr) continue;
    if (r.constant->text.empty())
      w.show_fixed_value(k, r.constant->value);
    else
      w.show_fixed_text(k, r.constant->text);
  }
}

Values read_values(const Workbench& w, const Variant& v) {
  Values values{};
  for (int k = 1; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind == RowKind::input)
      values[k] = w.read_box(k);
    else if (r.kind == RowKind::fixed_value && r.constant != nullptr)
      values[k] = r.constant->value;
  }
  return values;
}

void run_equation_only(Workbench& w, const Variant& v) {
  hide_all_rows(w);
  w.show_formula_header();
  w.load_formula_picture(v.id);
  w.mask().label(1).show();
  w.mask().label(1).set_text(txt("Berechnung nur nach Umformung ! "));
  for (int k = 2; k <= row_count; ++k) {
    const Row& r = v.rows[k - 1];
    if (r.kind != RowKind::note) continue;
    w.mask().label(k).show();
    w.mask().label(k).set_text(row_text(r));
  }
}

}  // namespace

void hide_all_rows(Workbench& w) {
  const Mask& m = w.mask();
  w.hide_symbol_labels();
  for (int k = 1; k <= row_count; ++k) m.label(k).hide();
  m.label_ergebnis_2->hide();
  for (int k = 1; k <= row_count; ++k) m.box(k).set_read_only(false);
  for (int k = 1; k <= row_count; ++k) m.box(k).hide();
  m.textb_ergebnis->hide();
  for (int k = 1; k <= row_count; ++k) m.icon(k).hide();
}

void reset_mask(Workbench& w, int rows) {
  const Mask& m = w.mask();
  for (int k = 1; k <= row_count; ++k) m.box(k).set_text({});
  m.textb_ergebnis->set_text({});
  for (int k = 1; k <= row_count; ++k) m.icon(k).set_icon(icon_cross);
  hide_all_rows(w);
  m.label_ergebnis_2->show();
  m.textb_ergebnis->show();
  for (int k = 1; k <= rows && k <= row_count; ++k) {
    m.label(k).show();
    m.box(k).show();
    m.icon(k).show();
  }
  w.inputs_pending = false;
}

void run_picture_option(Workbench& w, std::string_view picture_id) {
  w.load_formula_picture(picture_id);
  hide_all_rows(w);
}

void run_variant(Workbench& w, const Variant& v) {
  if (v.equation_only()) {
    run_equation_only(w, v);
    return;
  }
  w.load_formula_picture(v.id);
  if (v.hooks && v.hooks->after_picture) v.hooks->after_picture(w);
  set_labels(w, v);
  show_constants(w, v);
  const Values values = read_values(w, v);

  if (v.check && !v.check(values)) {
    // A result of earlier inputs must not stay on screen as if it were current.
    w.mask().textb_ergebnis->set_text({});
    if (!v.check_message.empty())
      w.show_information(v.check_caption, v.check_message);
    return;
  }
  if (v.hooks && v.hooks->before_formula && !v.hooks->before_formula(w, values)) return;

  w.result_value = v.formula(values);
  w.read_decimal_settings();
  if (w.check_rows()) w.write_result();
}

void run_family(Workbench& w, const Family& f) {
  if (f.hooks && f.hooks->entry) {
    f.hooks->entry(w, f);
    return;
  }
  if (w.inputs_pending) reset_mask(w, f.rows);
  if (f.hooks && f.hooks->before_options) f.hooks->before_options(w);
  w.prepare_option_buttons(f.option_count);

  const Mask& m = w.mask();
  for (int k = 1; k <= f.option_count && k <= option_count; ++k) {
    const Option& o = f.options[k - 1];
    if (!o.font.empty()) m.option(k).set_font(o.font);
    m.option(k).set_text(o.caption);
  }

  const int sought = w.sought_quantity;
  if (sought == 0 && f.hooks && f.hooks->unsought) {
    run_variant(w, *f.hooks->unsought);
    return;
  }
  if (sought < 1 || sought > f.option_count || sought > option_count) return;
  const Option& o = f.options[sought - 1];
  if (o.variant)
    run_variant(w, *o.variant);
  else if (!o.picture.empty())
    run_picture_option(w, o.picture);
}

}  // namespace wb
