// The frequency characteristics that the theory book's figures and the quiz's explanation plots
// are computed from, never sketched: an open loop of a first-order object under a proportional
// regulator, with and without a pure delay, and the Mikhailov curve of a stable closed loop with
// a delay. Plain numbers: the pictures lay the points on their pixels.
#pragma once

#include <QPointF>
#include <complex>
#include <functional>
#include <vector>

namespace wendolt::hodographs {

using Complex = std::complex<double>;

// An open loop W0(p) = K / (T p + 1); with the delay τ, W(p) = W0(p) e^(-τp).
struct FirstOrderLoop {
  double gain;          // K, above 1 so that the unit arc crosses W0(jω)
  double timeConstant;  // T
  double delay;         // τ

  Complex withoutDelay(double omega) const;
  Complex withDelay(double omega) const;
  // Where |W0(jω)| = 1: the critical frequency ωкр, the angle φ from the negative real axis
  // down to the vector W0(jωкр), and the critical delay τкр = φ / ωкр that turns that vector
  // onto the point -1.
  double criticalFrequency() const;
  double criticalAngle() const;
  double criticalDelay() const;
};

// The loop of the book's figures: gain 2 and time constant 1 (the stand's object 11 under a
// P regulator of gain 2), on Рис. 1 with the delay 1, below its critical delay 1.209.
inline constexpr FirstOrderLoop kBookLoop{2.0, 1.0, 1.0};
// The frequency at which Рис. 1 shows the vectors of W0(jω) and W(jω).
inline constexpr double kBookVectorFrequency = 0.6;

// The characteristic quasi-polynomial of a closed loop with a delay,
// D*(p) = a2 p^2 + a1 p + a0 + k e^(-τp): its Mikhailov curve D*(jω) = U(ω) + jV(ω).
struct MikhailovCurve {
  double a2, a1, a0;  // D(p), of degree n = 2
  double k;           // the loop's gain over the delay
  double delay;       // τ

  Complex at(double omega) const;
};

// A stable loop: |k| = 0.6 stays below |D(jω)|, at least 0.866, at every frequency, so the open
// loop k e^(-τp) / D(p) never reaches the point -1 whatever the delay, and the curve turns through
// 2 · 90 degrees. From ω = 0 it first dips into the fourth quadrant: with a delay the quadrants
// need not be passed in turn.
inline constexpr MikhailovCurve kQuizMikhailov{1.0, 1.0, 1.0, 0.6, 3.0};

// Points of a curve from ω = from to ω = to in steps no longer than `step`, as (Re, Im).
std::vector<QPointF> trace(const std::function<Complex(double)>& curve, double from, double to, double step);

}  // namespace wendolt::hodographs
