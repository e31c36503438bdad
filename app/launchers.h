#pragma once
// The pages and the calculator that the menu starts through the desktop.

#include <array>
#include <functional>
#include <string>

namespace app {

// Calculators in the order in which they are looked for on the search path.
inline constexpr std::array<const char*, 7> calculators = {
    "gnome-calculator", "kcalc", "galculator", "mate-calc", "qalculate-qt", "qalculate-gtk", "xcalc"};

// The tutorial page below the current directory, as it is asked for at the moment.
std::string tutorial_path();
inline constexpr const char* full_list_page = "quintor_alle_formeln.html";

// Each is false when nothing could be started: a missing page counts as a failure too. A
// page whose opener finds no program for it only after its start calls failed_later.
bool open_tutorial(const std::function<void()>& failed_later);
bool open_full_list(const std::function<void()>& failed_later);
bool start_calculator();

}  // namespace app
