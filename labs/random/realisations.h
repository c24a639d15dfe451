// Realisations of the load voltage and current: the module's tables, the oscilloscope's memory
// that records them on the stand, and their statistical processing (means, centred functions,
// correlation functions). Plain C++ (no Qt), like the model.
//
// Recording (the stand's record button zap and step 3 of its Vivod):
//   zap:     recorder.toggle(RealU, RealI); on switching on, the next realisation number
//            0..7 (wrapping) is recorded from point 0, its rows zeroed first, so a realisation
//            never keeps points of an older recording with the same number.
//   tick:    recorder.step(Un, In, DlReal, RealU, RealI) after the model's tick, or
//            recorder.end() when the tick says the run must stop; a point is stored every
//            8th tick, points 0..DlReal, then the recording switches itself off (grey button).
//   resets:  initialState() with the tables cleared for the stand's initial state;
//            resetCounters() for "Исходное положение" and the resume after processing.
//
// Processing (the processing screen) always works on the realisation in use: the centred
// values subtract its means, computed afresh, and the correlation functions use its centred
// values, computed afresh. Sums are kept in 32-bit floats, every addition rounded.
#pragma once

#include <array>
#include <cstdint>

namespace jostrel {

constexpr int kRealisationCount = 8;  // realisations 0..7 in the tables
constexpr int kMaxPoints = 601;       // points 0..600 (the longest realisation)
constexpr int kMaxLag = 50;           // correlation lags 0..50

using Realisation = std::array<float, kMaxPoints>;
using RealisationTable = std::array<Realisation, kRealisationCount>;  // [realisation][point]
using Correlation = std::array<float, kMaxLag + 1>;

// Every point of every realisation to 0 (the stand's initial state).
void clearTables(RealisationTable& RealU, RealisationTable& RealI);

// What a recording step did.
struct RecordingStep {
  bool stored = false;  // a point was stored
  bool ended = false;   // the recording switched itself off (the record button turns grey)
};

// The oscilloscope's memory: the stand's recording members.
struct Recorder {
  std::int16_t Zapis = 0;    // recording on: True (-1) or False (0)
  std::int16_t NReal = -1;   // realisation being recorded or last recorded; -1 before the first
  std::int16_t NTochki = 0;  // index of the next point to be stored
  std::int16_t NTaktZ = 0;   // ticks counted while recording since the last stored point

  // The stand's initial state: no realisation yet, counters 0, recording off.
  void initialState();

  // The model reset: counters 0, recording off; the realisation number stays.
  void resetCounters();

  // The record button: switches recording off, or on with the next realisation number, from
  // point 0, its rows in both tables zeroed. Returns whether recording is now on.
  bool toggle(RealisationTable& RealU, RealisationTable& RealI);

  // One tick's recording step with the tick's U and I, for a realisation of the points
  // 0..DlReal. A value beyond the model's bound is never stored: it ends the recording.
  RecordingStep step(float Un, float In, std::int16_t DlReal, RealisationTable& RealU, RealisationTable& RealI);

  // Ends a recording in progress with the points it has (the run stopped).
  void end();
};

// n is the realisation length DlReal (100..600); it is taken within 0..600.

// The mean of the points 0..n, the sum rounded to 32 bits at every addition.
float mean(const Realisation& points, int n);

// The points 0..n less their mean; the entries above n are 0.
Realisation centred(const Realisation& points, int n);

// The correlation function for the lags 0..50: for each lag t the sum of the n - t + 1
// products of centred values t apart, rounded to 32 bits at every addition, divided by n - t
// (a lag of n or more, which no realisation length reaches, stays 0).
Correlation correlation(const Realisation& points, int n);

// What the processing screen computes and shows, for the realisation in use NomR. Each step
// works from the realisation itself: the centred functions subtract its means computed afresh
// (MatU and MatI are left as they are), the correlation functions use its centred values
// computed afresh (CentrU and CentrI are left as they are).
struct ProcessingResults {
  float MatU = 0, MatI = 0;        // means
  Realisation CentrU{}, CentrI{};  // centred functions
  Correlation KorrU{}, KorrI{};    // correlation functions

  void computeMeans(const RealisationTable& RealU, const RealisationTable& RealI, int NomR, int n);
  void computeCentred(const RealisationTable& RealU, const RealisationTable& RealI, int NomR, int n);
  void computeCorrelation(const RealisationTable& RealU, const RealisationTable& RealI, int NomR, int n);
};

}  // namespace jostrel
