/*
 * Builds one-line JSON text. json_string quotes and escapes a string. JsonObject appends
 * comma-separated name:value pairs to a buffer that begins with "{", and the closing brace is
 * added only when str reads the buffer.
 */
#include "tests/driver/json.h"

#include <cstdio>

namespace driver {

std::string json_string(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += ch;
        }
    }
  }
  return out + "\"";
}

void JsonObject::key(std::string_view name) {
  // Before the first pair the buffer holds only "{", of size 1, so a comma goes in front of every
  // pair except the first.
  if (out_.size() > 1) out_ += ",";
  out_ += json_string(name);
  out_ += ":";
}

JsonObject& JsonObject::field(std::string_view name, std::string_view text) {
  key(name);
  out_ += json_string(text);
  return *this;
}

JsonObject& JsonObject::field(std::string_view name, bool value) {
  key(name);
  out_ += value ? "true" : "false";
  return *this;
}

JsonObject& JsonObject::field(std::string_view name, int value) {
  key(name);
  out_ += std::to_string(value);
  return *this;
}

JsonObject& JsonObject::raw(std::string_view name, std::string_view json) {
  key(name);
  out_ += json;
  return *this;
}

}  // namespace driver
