/*
 * Turns a formula id into a grey picture. The id is looked up in the picture table, the embedded
 * PNG under that number is decoded with Qt and converted to 8-bit grey, then copied into a packed
 * buffer that every copy of the qv_bitmap shares.
 */
#include "picture_library/dll_qv.h"

#include <QImage>

#include <cstring>

#include "picture_library/picture_store.h"
#include "picture_library/picture_table.h"

qv_bitmap::qv_bitmap(int width, int height, std::shared_ptr<const std::uint8_t[]> pixels) noexcept
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::uint8_t qv_bitmap::grey(int x, int y) const noexcept {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 255;
  // The index is computed in size_t so that y * width does not overflow int on a large picture.
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

bool qv_bitmap::operator==(const qv_bitmap& other) const noexcept {
  if (width_ != other.width_ || height_ != other.height_ || empty() != other.empty()) return false;
  // Bitmaps that share one buffer are equal without a byte comparison; otherwise all width *
  // height bytes are compared.
  return empty() || pixels_ == other.pixels_ ||
         std::memcmp(pixels_.get(), other.pixels_.get(), static_cast<std::size_t>(width_) * height_) == 0;
}

dll_qv::dll_qv() noexcept = default;

dll_qv::~dll_qv() = default;

qv_bitmap dll_qv::setze_formel(std::string id) const {
  const std::span<const std::uint8_t> png = qv_detail::embedded_picture(qv_detail::picture_number(id));
  // An empty span, as for a number the library holds no picture under, gives an empty bitmap.
  if (png.empty()) return {};

  QImage image;
  if (!image.loadFromData(png.data(), static_cast<int>(png.size()), "PNG")) return {};
  // The pipeline stores 8-bit grey already; converting keeps any other PNG right as well.
  image = image.convertToFormat(QImage::Format_Grayscale8);

  const int width = image.width();
  const int height = image.height();
  auto pixels = std::make_shared<std::uint8_t[]>(static_cast<std::size_t>(width) * height);
  // QImage pads each scan line to a 4-byte boundary, so the rows are copied one at a time to drop
  // that padding.
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels.get() + static_cast<std::size_t>(y) * width, image.constScanLine(y), width);
  }
  return qv_bitmap(width, height, std::move(pixels));
}
