#include "labs/links/model.h"

#include "forms/numeric.h"

namespace quorrel {

using forms::single;

void Model::Zveno(const LinkParameters& p) {
  // The impulse gate: once the impulse has ended, the input is 0 for the rest of the run.
  if (ImpVkl != forms::False && Impuls == 0) Vhod = 0;

  const double u = Vhod, y = Vyhod, x = Sost2;
  const double K = p.K, T = p.T, T1 = p.T1, T2 = p.T2, Ksi = p.Ksi;
  const double h = kShag;

  // Before any variant is accepted the time constants are 0: the links that divide by them
  // hold their output at 0 instead of dividing by zero.
  auto holdAtZero = [this] {
    Sost2 = 0;
    Vyhod = 0;
  };

  switch (TipZv) {
    case Inertialess:
      Vyhod = single(K * u);
      break;
    case FirstOrderAperiodic:
      if (T == 0) return holdAtZero();
      Vyhod = single(y + (K * u - y) * h / T);
      break;
    case SecondOrderAperiodic:
      if (T2 == 0) return holdAtZero();
      Sost2 = single(x + (K * u - T1 * x - y) * h / T2 / T2);
      Vyhod = single(y + Sost2 * h);
      break;
    case Oscillatory:
      if (T == 0) return holdAtZero();
      Sost2 = single(x + (K * u - (2 * Ksi) * T * x - y) * h / T / T);
      Vyhod = single(y + Sost2 * h);
      break;
    case Conservative:
      if (T == 0) return holdAtZero();
      Sost2 = single(x + (K * u - y) * h / T / T);
      Vyhod = single(y + Sost2 * h);
      break;
    case Integrating:
      Vyhod = single(y + K * u * h);
      break;
    case IntegratingWithLag:
      if (T == 0) return holdAtZero();
      Sost2 = single(x + (K * u - x) * h / T);
      Vyhod = single(y + Sost2 * h);
      break;
    case Isodromic:
      Sost2 = single(x + K * u * h);
      Vyhod = single(T * K * u + Sost2);
      break;
    case IdealDifferentiating:
      // Keeps x + y = 500 K u, so y is 500 K times the change of the input since the last step.
      Sost2 = single(y + x);
      Vyhod = single(K * u * 500 - Sost2);
      break;
    case RealDifferentiating:
      if (T == 0) return holdAtZero();
      Sost2 = single(x + y * h / T);
      Vyhod = single(K * u / T - Sost2);
      break;
    case PureDelay: {
      const float marks = NMetok;
      if (ImpVkl == forms::False) {
        Vyhod = marks < p.Tau ? 0.0f : Vhod;
      } else {
        // The delayed impulse lasts one interval between marks, at the panel's current amplitude.
        const float impulseEnd = single(static_cast<double>(p.Tau) + 1);
        Vyhod = (p.Tau <= marks && marks < impulseEnd) ? Napr : 0.0f;
      }
      break;
    }
    default:
      break;
  }
}

bool Model::Takt() {
  NTakt = static_cast<std::int16_t>(NTakt + 1);
  if (NTakt < kStepsPerTimeMark) return false;
  NTakt = 0;
  Impuls = 0;
  if (NMetok < kMaxTimeMarks) NMetok = static_cast<std::int16_t>(NMetok + 1);
  return true;
}

void Model::Isx2() {
  Vhod = 0;
  Vyhod = 0;
  Sost2 = 0;
  NMetok = 0;
  NTakt = 0;
}

float clippedOutput(float output, std::int16_t masht) {
  const float top = single(1240.0 / masht);
  const float bottom = single(-710.0 / masht);
  if (output > top) output = top;
  if (output < bottom) output = bottom;
  return output;
}

}  // namespace quorrel
