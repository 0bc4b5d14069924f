#pragma once

#include <vector>

#include "engine/text/json.h"

namespace Content {

// So many numbers from one of: a number, which repeats; a list of that length; or a curve
// {"from": 10, "to": 90}, which is straight unless it has "grow": "geometric".
std::vector<double> Series(const Engine::Json& source, int count);

// To so many significant digits, as a price tag would show it.
double Tidy(double number, int digits);

}  // namespace Content
