#pragma once
// The driver's commands, one a line, run against a target:
//   choose SUBJECT "TITLE" | option K | type K "TEXT" | clear K | back | forward |
//   settings P R | dump
// dump answers with the state as one line of JSON; a command that cannot be carried out
// answers {"error": "..."}; the other commands answer nothing.

#include <string>
#include <vector>

#include "tests/driver/driver_target.h"

namespace driver {

class Driver {
 public:
  explicit Driver(Target& target) : target_(target) {}

  // Runs one command line; returns its answer ("" for none).
  std::string execute(const std::string& line);
  // The state as one line of JSON; reports the messages shown since the last dump.
  std::string dump();

 private:
  std::string type(int box, const std::string& text);
  std::string clear(int box);
  std::string option(int k);

  Target& target_;
  std::size_t messages_reported_ = 0;
};

// Subject names as the lists are captioned, 1 Mathematik to 5 Biologie; 0 for an unknown one.
int subject_group_of(const std::string& subject);

}  // namespace driver
