#include "labs/delay/model.h"

#include <cmath>

#include "forms/numeric.h"

namespace wendolt {

using forms::single;

namespace {

// Tob of objects 1..50: runs of nine that rise from 0.5 by 0.5, hold the value reached once and
// step on to 4 (each run holding a step lower than the one before); 46..50 rise to 2.5.
constexpr std::array<float, 50> kTob = {
    0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 4.0f,  // 1..9
    0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 3.5f, 4.0f,  // 10..18
    0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f, 3.0f, 3.5f, 4.0f,  // 19..27
    0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 2.5f, 3.0f, 3.5f, 4.0f,  // 28..36
    0.5f, 1.0f, 1.5f, 2.0f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f,  // 37..45
    0.5f, 1.0f, 1.5f, 2.0f, 2.5f,                          // 46..50
};

// Kob of objects 1..48: 0.8 plus 0.1 for each place in its run of eight, added in 32-bit steps.
float kobOfRun(int place) {
  float kob = single(0.8);
  for (int i = 0; i < place; ++i) kob = single(kob + 0.1);
  return kob;
}

}  // namespace

std::optional<ObjectParameters> objectParameters(int number) {
  if (number < 1 || number > 50) return std::nullopt;
  const float kob = number <= 48 ? kobOfRun((number - 1) % 8) : 1.0f;
  return ObjectParameters{kob, kTob[number - 1]};
}

int delayTicks(float tau) {
  const double n = forms::intPart(kTicksPerUnitOfTau * double(tau));
  if (!(n > 0)) return 0;  // also for a tau that is not a number
  return n < kBufZapLast ? int(n) : kBufZapLast;
}

void Model::Regul() {
  if (pastBound()) return;
  Osh = Razomk == 0 ? single(double(Zad) - Y) : Zad;
  switch (TipReg) {
    case kP:
      U = single(double(K) * Osh);
      break;
    case kPI:
      Integ = single(Integ + (double(Osh) / T2) * kShag);
      U = single((double(T1) / T2) * Osh + Integ);
      break;
    case kPD:
      U = single((double(K2) * 10) * Osh + Integ);
      Integ = single(Integ + ((double(K2) * Osh - U) / (double(T) * 0.1)) * kShag);
      if (U > kPDLimit || Integ > kPDLimit) {
        U = kPDLimit;
        Integ = kPDLimit;
      }
      break;
    case kI:
      U = single(U + (double(Osh) / T) * kShag);
      break;
    default:
      break;
  }
}

void Model::Obekt(float Kob, float Tob, DelayLine& BufZap) {
  if (pastBound()) return;
  Xob = single(Xob + ((double(Kob) * U - Xob) / Tob) * kShag);
  if (Tau == 0) {
    Y = Xob;
    return;
  }
  const int n = delayTicks(Tau);
  Y = BufZap[n];
  for (int i = n; i >= 2; --i) BufZap[i] = BufZap[i - 1];
  BufZap[1] = Xob;
}

void Model::Isx2(DelayLine& BufZap) {
  U = 0;
  Integ = 0;
  Xob = 0;
  Y = 0;
  for (int i = 1; i <= kBufZapLast; ++i) BufZap[i] = 0;
}

bool Model::pastBound() const {
  for (float value : {U, Integ, Xob, Y}) {
    if (!forms::withinModelBound(value)) return true;
  }
  return false;
}

}  // namespace wendolt
