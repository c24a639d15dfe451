/*
 * Frequency responses in closed form: a first-order loop K/(1 + jωT) with and without the delay
 * factor e^(-jωτ), its critical frequency, angle and delay, and the Mikhailov curve of a
 * second-order polynomial with a delayed term; `trace` samples any of them into points over a
 * range of ω.
 */
#include "labs/delay/hodographs.h"

#include <cmath>
#include <numbers>

namespace wendolt::hodographs {

Complex FirstOrderLoop::withoutDelay(double omega) const { return gain / Complex(1.0, omega * timeConstant); }

Complex FirstOrderLoop::withDelay(double omega) const { return withoutDelay(omega) * std::polar(1.0, -omega * delay); }

// The ω at which |K/(1 + jωT)| is 1; the root needs gain above 1. For K 2, T 1: √3 ≈ 1.732.
double FirstOrderLoop::criticalFrequency() const { return std::sqrt(gain * gain - 1.0) / timeConstant; }

// The angle the delay must still turn the response through to reach -1: for K 2, T 1, arg = -π/3,
// so 2π/3 ≈ 2.094, and the critical delay is 2.094 / 1.732 ≈ 1.209.
double FirstOrderLoop::criticalAngle() const { return std::numbers::pi + std::arg(withoutDelay(criticalFrequency())); }

double FirstOrderLoop::criticalDelay() const { return criticalAngle() / criticalFrequency(); }

Complex MikhailovCurve::at(double omega) const {
  const Complex p(0.0, omega);
  // The characteristic quasi-polynomial a2 p² + a1 p + a0 + k e^(-τp) evaluated at p = jω.
  return a2 * p * p + a1 * p + a0 + k * std::exp(-delay * p);
}

std::vector<QPointF> trace(const std::function<Complex(double)>& curve, double from, double to, double step) {
  // The step is shrunk to divide the range evenly: 0 to 10 by 3 gives n 4, spacing 2.5 and 5
  // points; a range of zero or less still gives n 1.
  const int n = std::max(1, static_cast<int>(std::ceil((to - from) / step)));
  std::vector<QPointF> points;
  points.reserve(n + 1);
  for (int i = 0; i <= n; ++i) {
    const Complex v = curve(from + (to - from) * i / n);
    points.emplace_back(v.real(), v.imag());
  }
  return points;
}

}  // namespace wendolt::hodographs
