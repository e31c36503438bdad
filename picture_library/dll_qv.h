// The formula picture library Dll_qv: hands out the picture of a formula id.
// This header is free of Qt so that every part of the program may include it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#define DLL_QV_EXPORT __attribute__((visibility("default")))

// A picture by value: 8-bit grey, copies share the image. An empty bitmap has no image.
class DLL_QV_EXPORT qv_bitmap {
 public:
  qv_bitmap() noexcept = default;

  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  bool empty() const noexcept { return !pixels_; }
  // Row-major and top-down, width() bytes a row without padding; null when empty.
  const std::uint8_t* pixels() const noexcept { return pixels_.get(); }
  // The grey of one pixel; outside the picture, the white of the picture box's ground.
  std::uint8_t grey(int x, int y) const noexcept;

  // Equal images: the same size and the same pixels (two empty bitmaps are equal).
  bool operator==(const qv_bitmap& other) const noexcept;

 private:
  friend class dll_qv;
  qv_bitmap(int width, int height, std::shared_ptr<const std::uint8_t[]> pixels) noexcept;

  int width_ = 0;
  int height_ = 0;
  std::shared_ptr<const std::uint8_t[]> pixels_;
};

// The library's one class. It keeps nothing: every call loads its picture afresh.
class DLL_QV_EXPORT dll_qv {
 public:
  dll_qv() noexcept;
  virtual ~dll_qv();

  // The picture of the table row whose id equals `id` exactly (case and blanks count), or an
  // empty bitmap when no row has it or its picture is not drawn yet.
  qv_bitmap setze_formel(std::string id) const;
};
