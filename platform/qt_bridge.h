#pragma once
// Conversions between the platform's toolkit-free types and Qt; used inside platform/ only.

#include <QColor>
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

#include "platform/colour.h"
#include "platform/font.h"

namespace platform {

inline QString qstr(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string ustr(const QString& s) { return s.toStdString(); }
QColor to_qcolor(Colour c);
QFont to_qfont(const FontDescriptor& f, const QFont& inherited);

}  // namespace platform
