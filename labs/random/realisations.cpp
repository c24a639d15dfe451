/*
 * Records realisations of load voltage and current into fixed tables and computes their
 * statistics. Recorder keeps its state across ticks: toggle starts the next realisation number
 * with its rows zeroed, step counts ticks and stores every eighth, and end or resetCounters stop
 * it. mean, centred and correlation build on one another, each clamping n through lastPoint.
 * ProcessingResults applies them to one row of both tables.
 */
#include "labs/random/realisations.h"

#include <algorithm>

#include "forms/numeric.h"
#include "labs/random/model.h"

namespace jostrel {

using forms::single;

namespace {

// A realisation of length 100 therefore takes 808 recording ticks.
constexpr std::int16_t kTicksPerPoint = 8;

// The last point index of a realisation of length n, kept inside the tables.
int lastPoint(int n) { return std::clamp(n, 0, kMaxPoints - 1); }

}  // namespace

void clearTables(RealisationTable& RealU, RealisationTable& RealI) {
  for (Realisation& row : RealU) row.fill(0);
  for (Realisation& row : RealI) row.fill(0);
}

void Recorder::initialState() {
  NReal = -1;
  resetCounters();
}

void Recorder::resetCounters() {
  Zapis = forms::False;
  NTochki = 0;
  NTaktZ = 0;
}

bool Recorder::toggle(RealisationTable& RealU, RealisationTable& RealI) {
  if (Zapis != forms::False) {
    Zapis = forms::False;
    return false;
  }
  Zapis = forms::True;
  NReal = NReal + 1;
  // The first switch-on turns -1 into 0, and after realisation 7 the number wraps back to 0.
  if (NReal > kRealisationCount - 1) NReal = 0;
  NTochki = 0;
  NTaktZ = 0;
  RealU[NReal].fill(0);
  RealI[NReal].fill(0);
  return true;
}

RecordingStep Recorder::step(float Un, float In, std::int16_t DlReal, RealisationTable& RealU,
                             RealisationTable& RealI) {
  RecordingStep result;
  if (Zapis == forms::False) return result;
  // A value out of bound ends the recording before the tick is counted, so nothing from this tick
  // is stored.
  if (!forms::withinModelBound(Un) || !forms::withinModelBound(In)) {
    end();
    result.ended = true;
    return result;
  }
  NTaktZ = NTaktZ + 1;
  // The end is tested before the store: with DlReal 100, point 100 is stored on tick 808 and tick
  // 809 ends the recording.
  if (NTochki >= lastPoint(DlReal) + 1) {
    end();
    result.ended = true;
  } else if (NTaktZ >= kTicksPerPoint) {
    NTaktZ = 0;
    RealU[NReal][NTochki] = Un;
    RealI[NReal][NTochki] = In;
    NTochki = NTochki + 1;
    result.stored = true;
  }
  return result;
}

void Recorder::end() {
  Zapis = forms::False;
  NTochki = 0;
}

float mean(const Realisation& points, int n) {
  const int last = lastPoint(n);
  float sum = 0;
  for (int j = 0; j <= last; ++j) sum = single(double(sum) + points[j]);
  return single(double(sum) / (last + 1));
}

Realisation centred(const Realisation& points, int n) {
  const int last = lastPoint(n);
  const float average = mean(points, last);
  Realisation result{};
  for (int j = 0; j <= last; ++j) result[j] = single(double(points[j]) - average);
  return result;
}

Correlation correlation(const Realisation& points, int n) {
  const int last = lastPoint(n);
  const Realisation c = centred(points, last);
  Correlation result{};
  // lag < last keeps the divisor last - lag at least 1; for n 100, lag 0 sums 101 products and
  // divides by 100.
  for (int lag = 0; lag <= kMaxLag && lag < last; ++lag) {
    float sum = 0;
    for (int j = 0; j <= last - lag; ++j) sum = single(sum + double(c[lag + j]) * c[j]);
    result[lag] = single(double(sum) / (last - lag));
  }
  return result;
}

void ProcessingResults::computeMeans(const RealisationTable& RealU, const RealisationTable& RealI, int NomR, int n) {
  MatU = mean(RealU[NomR], n);
  MatI = mean(RealI[NomR], n);
}

void ProcessingResults::computeCentred(const RealisationTable& RealU, const RealisationTable& RealI, int NomR, int n) {
  CentrU = centred(RealU[NomR], n);
  CentrI = centred(RealI[NomR], n);
}

void ProcessingResults::computeCorrelation(const RealisationTable& RealU, const RealisationTable& RealI, int NomR,
                                           int n) {
  KorrU = correlation(RealU[NomR], n);
  KorrI = correlation(RealI[NomR], n);
}

}  // namespace jostrel
