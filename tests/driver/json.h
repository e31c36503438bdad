/*
 * Declares the escaping helper and a chained writer of one JSON object. Each field call returns
 * the same object, and str closes a copy of the buffer, so fields can still be added after it.
 */
#pragma once
// A small writer of one-line JSON.

#include <string>
#include <string_view>

namespace driver {

std::string json_string(std::string_view text);

class JsonObject {
 public:
  JsonObject& field(std::string_view name, std::string_view text);
  JsonObject& field(std::string_view name, const char* text) { return field(name, std::string_view(text)); }
  JsonObject& field(std::string_view name, bool value);
  JsonObject& field(std::string_view name, int value);
  JsonObject& raw(std::string_view name, std::string_view json);
  std::string str() const { return out_ + "}"; }

 private:
  void key(std::string_view name);
  std::string out_ = "{";
};

}  // namespace driver
