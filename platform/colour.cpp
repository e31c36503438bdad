/*
 * Resolves Colour values to 0xRRGGBB and converts colours and font descriptors to Qt types.
 * Palette indices read a fixed table, while system indices read the application palette at the
 * time of the call, so they follow the desktop.
 */
#include "platform/colour.h"

#include <QGuiApplication>
#include <QPalette>

#include "platform/qt_bridge.h"

namespace platform {

namespace {

// The table is indexed by the palette value directly, so entry 0 is padding and values 1 to 16 map
// to entries 1 to 16.
constexpr std::uint32_t palette[17] = {
    0x000000,                                                        // unused
    0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x000000, 0xFFFFFF,  // 1-8
    0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0x808080, 0xC0C0C0,  // 9-16
};

std::uint32_t system_colour(int index) {
  const QPalette p = QGuiApplication::palette();
  QColor c;
  switch (index) {
    case 20: c = p.color(QPalette::Highlight); break;
    case 21: c = p.color(QPalette::HighlightedText); break;
    case 22: c = p.color(QPalette::Button); break;
    case 25: c = p.color(QPalette::WindowText); break;
    case 27: c = p.color(QPalette::Base); break;
    case 28: c = p.color(QPalette::Text); break;
    case 30:  // active window border: the desktop's window colour
    default: c = p.color(QPalette::Window); break;
  }
  // QColor::rgb() carries alpha in the top byte. The mask leaves 0xRRGGBB, which matches the rgb
  // and palette kinds.
  return static_cast<std::uint32_t>(c.rgb() & 0xFFFFFF);
}

}  // namespace

std::uint32_t Colour::resolved() const {
  switch (kind_) {
    case Kind::rgb: return static_cast<std::uint32_t>(value_);
    // A palette value outside 1 to 16 resolves to 0 instead of reading past the table.
    case Kind::palette: return value_ >= 1 && value_ <= 16 ? palette[value_] : 0;
    case Kind::system: return system_colour(value_);
  }
  return 0;
}

// resolved() carries no alpha, so the top byte is set to make the colour fully opaque.
QColor to_qcolor(Colour c) { return QColor::fromRgb(c.resolved() | 0xFF000000u); }

QFont to_qfont(const FontDescriptor& f, const QFont& inherited) {
  // An inherited descriptor returns the caller's font unchanged, and none of the fields below
  // apply.
  if (f.inherited) return inherited;
  QFont q(qstr(f.family));
  q.setPixelSize(f.pixel_size());
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikeout);
  return q;
}

}  // namespace platform
