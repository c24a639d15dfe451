/*
 * Holds the stand's model: the variant table, the realisation length, and the rectifier's state
 * and tick. A tick leaves a model that is already beyond the bound unmoved. Otherwise it sets the
 * load, runs the regulator from the previous Un and steps the lag and the load. Every 16th tick it
 * draws a new random load target.
 */
#include "labs/random/model.h"

#include <array>
#include <cmath>

#include "forms/numeric.h"

namespace jostrel {

using forms::single;

namespace {

constexpr double kStep = 0.01;              // model seconds per tick
constexpr double kSineFactor = 0.00785;     // radians per beam unit of the load's sinusoid
constexpr double kLoadFilter = 0.2;         // share of the way Rsl goes to its target per tick
constexpr float kRandomSpan = 3;            // the random target lies in [0, 3)
constexpr double kPiProportionalGain = 2;   // the PI law's fixed proportional gain
constexpr std::int16_t kTicksPerMark = 16;  // ticks between time marks

// The five parameters shared by the variants 2k - 1 (P) and 2k (PI), row k - 1.
struct VariantRow {
  float Kv, Tv, Rv, Rn0, Rnsin;
};

constexpr std::array<VariantRow, kVariantCount / 2> kVariantTable = {{
    {20, 1, 0.5f, 1, 0},          // 1, 2
    {20, 1, 0.5f, 1, 0.3f},       // 3, 4
    {20, 1, 0.75f, 1, 0},         // 5, 6
    {20, 1, 0.75f, 1, 0.3f},      // 7, 8
    {20, 1.5f, 0.5f, 1, 0},       // 9, 10
    {20, 1.5f, 0.5f, 1, 0.3f},    // 11, 12
    {20, 1.5f, 0.75f, 1, 0},      // 13, 14
    {20, 1.5f, 0.75f, 1, 0.3f},   // 15, 16
    {20, 1, 0.5f, 0.75f, 0},      // 17, 18
    {20, 1, 0.5f, 0.75f, 0.3f},   // 19, 20
    {20, 1, 0.75f, 0.75f, 0},     // 21, 22
    {20, 1, 0.75f, 0.75f, 0.3f},  // 23, 24
    {20, 2, 0.5f, 0.75f, 0},      // 25, 26
    {20, 2, 0.5f, 0.75f, 0.3f},   // 27, 28
    {20, 2, 0.75f, 0.75f, 0},     // 29, 30
    {20, 2, 0.75f, 0.75f, 0.3f},  // 31, 32
    {20, 1.5f, 0.75f, 1, 0.5f},   // 33, 34
    {20, 1, 1, 1, 0},             // 35, 36
    {20, 1, 1, 1, 0.3f},          // 37, 38
    {20, 1, 1, 1, 0.5f},          // 39, 40
    {20, 1, 0.75f, 0.5f, 0.3f},   // 41, 42
    {20, 0.5f, 0.5f, 1, 0},       // 43, 44
    {20, 0.5f, 0.5f, 1, 0.3f},    // 45, 46
    {20, 0.5f, 0.75f, 1, 0},      // 47, 48
    {20, 0.5f, 0.75f, 1, 0.3f},   // 49, 50
}};

}  // namespace

std::optional<VariantParameters> variantParameters(int variant) {
  if (variant < 1 || variant > kVariantCount) return std::nullopt;
  // Two variants share a row. Variant 7 gives row (7 - 1) / 2 = 3, with Rv 0.75 and Rnsin 0.3, and
  // because it is odd it gets TipReg 0, the P law.
  const VariantRow& row = kVariantTable[(variant - 1) / 2];
  const std::int16_t tipReg = variant % 2 == 0 ? 1 : 0;
  return VariantParameters{tipReg, row.Kv, row.Tv, row.Rv, row.Rn0, row.Rnsin};
}

std::int16_t realisationLength(int listIndex) { return forms::toInt16(100.0 * listIndex + 100); }

void Rectifier::initialState() {
  Uy = Integ = Ev = Un = In = 0;
  Rsl = RslZad = 0;
  Kos = single(0.05);
  Zamk = 1;
  Zad = 0;
  NTakt = 0;
}

// Unlike initialState(), this keeps Rsl, RslZad, Kos, Zamk and the K and T settings.
void Rectifier::reset(float zad) {
  Uy = Integ = Ev = Un = In = 0;
  Zad = zad;
  NTakt = 0;
}

void Rectifier::setLoad(const VariantParameters& variant, std::int16_t beamOffset) {
  Rn = single(variant.Rnsin * std::sin(kSineFactor * beamOffset) + variant.Rn0);
}

void Rectifier::Reguljator(std::int16_t TipReg) {
  if (TipReg == 0) {
    // With the loop open (Zamk 0) the feedback term drops out and Uy is Zad times Kreg.
    Uy = single((Zad - Zamk * double(Kos) * Un) * Kreg);
  } else if (Zamk == 1) {
    const double e = Zad - double(Kos) * Un;
    // Uy takes the integral from before this tick's update. With Zad 1, Un 0, Kos 0.05 and Treg
    // 0.1, e is 1, Uy is 2 and Integ then becomes 0.1.
    Uy = single(kPiProportionalGain * e + Integ);
    Integ = single(Integ + (e / Treg) * kStep);
  } else {
    Uy = Zad;  // with SA open the setting goes straight to the rectifier
  }
}

void Rectifier::Obekt(const VariantParameters& variant) {
  // An Euler step of the lag: Kv 20, Tv 1, Uy 2 and Ev 0 give an Ev of 0.4.
  Ev = single(Ev + ((double(variant.Kv) * Uy - Ev) / variant.Tv) * kStep);
  Un = single(Ev - double(variant.Rv) * In);
  Rsl = single(Rsl + (double(RslZad) - Rsl) * kLoadFilter);
  In = single(Un / (double(Rsl) + Rn));
}

bool Rectifier::withinBound() const {
  for (float value : {Uy, Integ, Ev, Un, In}) {
    if (!forms::withinModelBound(value)) return false;
  }
  return true;
}

TickOutcome Rectifier::tick(const VariantParameters& variant, std::int16_t beamOffset) {
  TickOutcome outcome;
  // The bound is checked before stepping, so a model left beyond it is not moved and advanced
  // stays false.
  if (!withinBound()) {
    outcome.stop = true;
    return outcome;
  }
  setLoad(variant, beamOffset);
  Reguljator(variant.TipReg);
  Obekt(variant);
  outcome.advanced = true;
  NTakt = NTakt + 1;
  if (NTakt >= kTicksPerMark) {
    NTakt = 0;
    // random() lies in [0, 1), so the target lies in [0, 3). Counting from a zero NTakt, the mark
    // falls on every 16th tick.
    RslZad = single(double(random()) * kRandomSpan);
    outcome.timeMark = true;
  }
  outcome.stop = !withinBound();
  return outcome;
}

}  // namespace jostrel
