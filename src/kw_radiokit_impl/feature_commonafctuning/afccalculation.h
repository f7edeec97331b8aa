#pragma once

// The arithmetic of the AFC tuning. Phones are calibrated to these constants and to this order of
// operations. Nothing is checked: a zero divisor or a singular fit gives numbers that are not finite.

#include <array>
#include <span>
#include <vector>

namespace commonafctuning {

struct Point {
  double x;
  double y;
};

// Coefficients are in ascending powers.
using Quadratic = std::array<double, 3>;

double FrequencyCorrection(long base, long reading, double gain, double offset, double factor);

// The abscissa of a measured point.
double PhaseToFrequency(double phase, double reference);

// Moves `coefficients` towards the least-squares polynomial until the sum of squares stops falling.
void FitPolynomial(std::span<double> coefficients, std::span<const Point> points);
Quadratic FitQuadratic(std::span<const Point> points);

// The polynomial at `count` abscissas from `x` on; empty unless `count` is positive.
std::vector<double> Tabulate(std::span<const double> coefficients, double x, double step, long count);

}  // namespace commonafctuning
