#pragma once
// The five subjects and the key filters of the parameter boxes, numbered as the history file
// stores them.

namespace wb {

// Subject groups 1 to 5, in the order of the subject lists.
enum SubjectGroup : int { mathematik = 1, physik = 2, chemie = 3, informatik = 4, biologie = 5 };
inline constexpr int first_subject = mathematik;
inline constexpr int last_subject = biologie;
inline constexpr int subject_count = 5;

constexpr bool is_subject(int group) { return group >= first_subject && group <= last_subject; }

// Key filters of the parameter boxes.
enum InputMode : int { mode_hex = 1, mode_binary = 2, mode_digits = 3, mode_decimal = 4, mode_signed = 5 };

}  // namespace wb
