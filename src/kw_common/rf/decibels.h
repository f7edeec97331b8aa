#pragma once

#include <cmath>

inline double DecibelsToAmplitude(double decibels) { return std::pow(10.0, decibels / 20); }
