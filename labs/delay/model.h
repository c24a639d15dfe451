// The numeric model of the delay-system stand: the object table of the keypad, the four
// regulators (P, PI, PD with its limiter, I), and the object, a first-order lag followed by a pure
// transport delay, in a closed loop through the loop switch. Plain C++ (no Qt), so that it can be
// tested alone.
//
// Arithmetic: every expression is evaluated in double precision in the order written and every
// store into a member rounds to a 32-bit float; a later formula uses the rounded value. One step
// is kShag = 0.05 units of model time, so 20 ticks make one unit of the time constants and of tau.
//
// How the stand drives it (Sulst owns the panel, the beam and the plotting; the model owns the loop;
// the delay line BufZap lives in the program's module and is handed to the model):
//
//   entry (Stend/Isx1): TipReg = kP, Zad = 0, Razomk = 0, Isx2(BufZap).
//   back to the initial mode (VibReg): Isx2(BufZap).
//   parameter frames:   K, T1, T2, K2, T read from the lists KU, T1U, T2U, KU2, TU2; Tau from UstTz.
//   slider, switch:     Zad = the slider's value; Razomk = True (open) or 0 (closed).
//
//   Rabota, one tick while the timer runs:
//     1. advance the beam; at the end of a continuous sweep clear the screen and restart it;
//     2. Regul()                        regulator input Osh and output U (and Integ);
//     3. Obekt(Kob, Tob, BufZap)        lag Xob and delayed output Y; not on the description view;
//     4. Vivod                          plot Zad and Y;
//     5. pastBound(): stop the timer    the run ends with the trace pinned and every value kept.
//
// Past the bound (any of U, Integ, Xob, Y above 1e15 in magnitude, or not a number) Regul and
// Obekt leave everything as it is, so an unstable loop never reaches infinity whatever starts the
// timer again; Isx2 lets the model run anew.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace wendolt {

// ---- The object keypad ----

// Gain and time constant of one object of the table.
struct ObjectParameters {
  float Kob = 0;
  float Tob = 0;
};

// The parameters of an accepted object number 1..50; nothing for any other number (the keypad
// refuses it and Kob, Tob keep their values). Kob of objects 1..48 runs 0.8, 0.9, .., 1.5 in six
// runs, each built by adding 0.1 to 0.8 in 32-bit floats, so 0.9, 1.3, 1.4 and 1.5 lie one unit in
// the last place above the floats nearest to them; 49 and 50 have 1.0. Tob is a staircase of 0.5 .. 4.
std::optional<ObjectParameters> objectParameters(int number);

// ---- The parameter lists (the items exactly as the frames show them) ----

// Frame VvodPar: the gain of the P regulator; T1 and T2 of the PI regulator; K2 and T of the PD
// regulator (T also of the I regulator).
inline constexpr std::array<std::string_view, 13> kKU = {"1",    "1.25", "1.5",  "1.75", "2",    "2.25", "2.5",
                                                         "2.75", "3",    "3.25", "3.5",  "3.75", "4"};
inline constexpr std::array<std::string_view, 10> kT1U = {"0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"};
inline constexpr std::array<std::string_view, 20> kT2U = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
                                                          "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
inline constexpr std::array<std::string_view, 10> kKU2 = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
inline constexpr std::array<std::string_view, 20> kTU2 = kT2U;
// Frame Zap: the delay time tau, 0 .. 10 (a leading point reads as 0.5).
inline constexpr std::array<std::string_view, 21> kUstTz = {"0",   ".5",  "1",   "1.5", "2",   "2.5", "3",
                                                            "3.5", "4",   "4.5", "5",   "5.5", "6",   "6.5",
                                                            "7",   "7.5", "8",   "8.5", "9",   "9.5", "10"};

// ---- The loop ----

constexpr double kShag = 0.05;          // model time per tick
constexpr int kTicksPerUnitOfTau = 20;  // delay-line places per unit of tau
constexpr int kBufZapLast = 300;        // BufZap(0..300); places 1..300 are used, 0 never
constexpr float kPDLimit = 100;         // the PD regulator's upper limit of U and Integ

// The object's delay line, the program module's BufZap.
using DelayLine = std::array<float, kBufZapLast + 1>;

// Regulator types, in the order of the regulator switch UstW.
enum RegulatorType : std::int16_t {
  kP = 1,   // K
  kPI = 2,  // (T1 p + 1) / (T2 p)
  kPD = 3,  // K2 (T p + 1) / (0.1 T p + 1), limited above at 100
  kI = 4,   // 1 / (T p)
};

// The delay line's length in ticks: n = Int(20 tau), 0 .. 200 for the list's items (never beyond 300).
int delayTicks(float tau);

struct Model {
  std::int16_t TipReg = kP;  // regulator type 1..4; another value leaves U and Integ unchanged

  // Regulator parameters and the delay, at the lists' first items until a frame is read, so that
  // no law divides by zero.
  float K = 1;      // gain of P
  float T1 = 0.5f;  // numerator time of PI
  float T2 = 1;     // integration time of PI
  float K2 = 1;     // gain of PD
  float T = 1;      // time constant of PD and of I
  float Tau = 0;    // delay time

  float Zad = 0;            // setpoint 0..10
  std::int16_t Razomk = 0;  // loop switch: 0 closed, True open

  float Osh = 0;    // regulator input
  float U = 0;      // regulator output, the object's input
  float Integ = 0;  // integral of PI, filter state of PD
  float Xob = 0;    // lag output, before the delay
  float Y = 0;      // object output after the delay, the output of the system

  // One regulator step: Osh = Zad - Y (the previous tick's Y; Zad alone with the loop open), then
  // U (and Integ) by TipReg. The PD limiter sets both U and Integ to 100 when either passes 100 and
  // has no lower limit. It keeps the PD loop bounded; once limited it stays limited while the output
  // is below the setpoint or more than 100 / (9 K2) above it, so a loop that overshoots that far
  // stays at 100 for good, its output heading for 100 Kob.
  void Regul();

  // One object step with this tick's U: the lag Xob, then Y = Xob when Tau is 0, otherwise the value
  // n = delayTicks(Tau) places down the line, which shifts by one place and takes Xob in place 1.
  void Obekt(float Kob, float Tob, DelayLine& BufZap);

  // The model's part of the stand's resets (Isx1, Isx2): U, Integ, Xob, Y and BufZap(1..300) to 0.
  // The parameters, the setpoint, the switch and the type stay.
  void Isx2(DelayLine& BufZap);

  // True once U, Integ, Xob or Y is past the models' bound (forms::kModelBound) or not a number.
  bool pastBound() const;
};

}  // namespace wendolt
