#include "labs/links/model.h"

#include "forms/numeric.h"

namespace quorrel {

using forms::single;

void Model::Zveno(const Parametry& p) {
  // The impulse gate: once the impulse has ended, the input is 0 for the rest of the run.
  if (ImpVkl != forms::False && Impuls == 0) Vhod = 0;

  const double u = Vhod, y = Vyhod, x = Sost2;
  const double K = p.K, T = p.T, T1 = p.T1, T2 = p.T2, Ksi = p.Ksi;
  const double h = kShag;

  // Before any variant is accepted the time constants are 0: the links that divide by them
  // hold their output at 0 instead of dividing by zero.
  auto bezParametra = [this] {
    Sost2 = 0;
    Vyhod = 0;
  };

  switch (TipZv) {
    case Bezynercionnoe:
      Vyhod = single(K * u);
      break;
    case Aperiodicheskoe1:
      if (T == 0) return bezParametra();
      Vyhod = single(y + (K * u - y) * h / T);
      break;
    case Aperiodicheskoe2:
      if (T2 == 0) return bezParametra();
      Sost2 = single(x + (K * u - T1 * x - y) * h / T2 / T2);
      Vyhod = single(y + Sost2 * h);
      break;
    case Kolebatelnoe:
      if (T == 0) return bezParametra();
      Sost2 = single(x + (K * u - (2 * Ksi) * T * x - y) * h / T / T);
      Vyhod = single(y + Sost2 * h);
      break;
    case Konservativnoe:
      if (T == 0) return bezParametra();
      Sost2 = single(x + (K * u - y) * h / T / T);
      Vyhod = single(y + Sost2 * h);
      break;
    case Integriruyushchee:
      Vyhod = single(y + K * u * h);
      break;
    case IntegrSZamedleniem:
      if (T == 0) return bezParametra();
      Sost2 = single(x + (K * u - x) * h / T);
      Vyhod = single(y + Sost2 * h);
      break;
    case Izodromnoe:
      Sost2 = single(x + K * u * h);
      Vyhod = single(T * K * u + Sost2);
      break;
    case IdealnoeDiff:
      // Keeps x + y = 500 K u, so y is 500 K times the change of the input since the last step.
      Sost2 = single(y + x);
      Vyhod = single(K * u * 500 - Sost2);
      break;
    case RealnoeDiff:
      if (T == 0) return bezParametra();
      Sost2 = single(x + y * h / T);
      Vyhod = single(K * u / T - Sost2);
      break;
    case Zapazdyvanie: {
      const float metki = NMetok;
      if (ImpVkl == forms::False) {
        Vyhod = metki < p.Tau ? 0.0f : Vhod;
      } else {
        // The delayed impulse lasts one interval between marks, at the panel's current amplitude.
        const float konec = single(static_cast<double>(p.Tau) + 1);
        Vyhod = (p.Tau <= metki && metki < konec) ? Napr : 0.0f;
      }
      break;
    }
    default:
      break;
  }
}

bool Model::Takt() {
  NTakt = static_cast<std::int16_t>(NTakt + 1);
  if (NTakt < kTaktovNaMetku) return false;
  NTakt = 0;
  Impuls = 0;
  if (NMetok < kMaksMetok) NMetok = static_cast<std::int16_t>(NMetok + 1);
  return true;
}

void Model::Isx2() {
  Vhod = 0;
  Vyhod = 0;
  Sost2 = 0;
  NMetok = 0;
  NTakt = 0;
}

float ObrezVyhod(float vyhod, std::int16_t masht) {
  const float verh = single(1240.0 / masht);
  const float niz = single(-710.0 / masht);
  if (vyhod > verh) vyhod = verh;
  if (vyhod < niz) vyhod = niz;
  return vyhod;
}

}  // namespace quorrel
