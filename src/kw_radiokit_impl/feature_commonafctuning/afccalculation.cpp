#include "kw_radiokit_impl/feature_commonafctuning/afccalculation.h"

#include <numeric>

namespace commonafctuning {
namespace {

using Vector = std::vector<double>;
using Matrix = std::vector<Vector>;  // by rows

// These two are rounded to single precision on purpose.
constexpr double kDamping = 0.1f;
constexpr Quadratic kFirstGuess{0.1f, 0.1f, 0.01f};

double Evaluate(std::span<const double> coefficients, double x) {
  double sum = 0, power = 1;
  for (const double coefficient : coefficients) {
    sum += coefficient * power;
    power *= x;
  }
  return sum;
}

double Dot(const Vector& a, const Vector& b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

Vector Multiply(const Matrix& matrix, const Vector& vector) {
  Vector product;
  for (const Vector& row : matrix) product.push_back(Dot(row, vector));
  return product;
}

// Row j holds the abscissas to the power j.
Matrix Powers(std::span<const Point> points, size_t rows) {
  Matrix powers(rows, Vector(points.size(), 1.0));
  for (size_t j = 1; j < rows; ++j) {
    for (size_t i = 0; i < points.size(); ++i) powers[j][i] = powers[j - 1][i] * points[i].x;
  }
  return powers;
}

// By how much each point lies above the polynomial.
Vector Residuals(std::span<const double> coefficients, std::span<const Point> points) {
  Vector residuals;
  for (const Point& point : points) residuals.push_back(point.y - Evaluate(coefficients, point.x));
  return residuals;
}

// Gauss-Jordan elimination without pivoting.
Vector SolveLinearSystem(Matrix a, Vector b) {
  const size_t size = b.size();
  for (size_t i = 0; i < size; ++i) {
    for (size_t j = i + 1; j < size; ++j) {
      const double factor = -a[j][i] / a[i][i];
      for (size_t column = 0; column < size; ++column) a[j][column] += factor * a[i][column];
      b[j] += factor * b[i];
    }
  }
  for (size_t i = size; i-- > 0;) {
    b[i] /= a[i][i];
    for (size_t j = 0; j < i; ++j) b[j] -= a[j][i] * b[i];
  }
  return b;
}

}  // namespace

double FrequencyCorrection(long base, long reading, double gain, double offset, double factor) {
  constexpr double kNominal = 29.0;
  return ((reading - offset) / gain - kNominal) * factor + base;
}

double PhaseToFrequency(double phase, double reference) {
  constexpr double kFullTurn = 6.283185308;  // not quite 2 pi
  constexpr double kRate = 67710.0, kScale = 32.0, kNominalReference = 38.4;
  return phase / kFullTurn * kRate * kScale / (reference / kNominalReference);
}

void FitPolynomial(std::span<double> coefficients, std::span<const Point> points) {
  const Matrix powers = Powers(points, coefficients.size());
  Matrix normal;
  for (const Vector& row : powers) normal.push_back(Multiply(powers, row));

  Vector residuals = Residuals(coefficients, points);
  double before;
  do {
    before = Dot(residuals, residuals);
    const Vector step = SolveLinearSystem(normal, Multiply(powers, residuals));
    for (size_t j = 0; j < step.size(); ++j) coefficients[j] += kDamping * step[j];
    residuals = Residuals(coefficients, points);
  } while (Dot(residuals, residuals) < before);
}

Quadratic FitQuadratic(std::span<const Point> points) {
  Quadratic coefficients = kFirstGuess;
  FitPolynomial(coefficients, points);
  return coefficients;
}

std::vector<double> Tabulate(std::span<const double> coefficients, double x, double step, long count) {
  std::vector<double> table;
  for (long i = 0; i < count; ++i, x += step) table.push_back(Evaluate(coefficients, x));
  return table;
}

}  // namespace commonafctuning
