// The worked values of the delay laboratory that both the model's tests and the stand's hold the
// numbers against, and how a number is written to compare it with one. Plain C++: the model's
// tests link the model alone.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "labs/delay/model.h"

namespace wendolt_test {

// `value` printed with as many decimals as the worked value `like` has.
inline std::string asPrinted(double value, std::string_view like) {
  const auto point = like.find('.');
  const int decimals = point == std::string_view::npos ? 0 : int(like.size() - point - 1);
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The first two ticks of the PI, PD and I regulators on object 3, setpoint 5, the lists' first
// items and tau 0: the regulator's output U, its integral Integ and the output Y.
struct RegulatorFirstTicks {
  wendolt::RegulatorType type;
  const char* u[2];
  const char* integ[2];  // nullptr: not part of the worked values
  const char* y[2];
};
inline constexpr RegulatorFirstTicks kRegulatorFirstTicks[] = {
    {wendolt::kPI, {"2.75", "2.949583"}, {"0.25", "0.4954167"}, {"0.09166667", "0.1869306"}},
    {wendolt::kPD, {"50", "10.83333"}, {"-22.5", "-26.25"}, {"1.666667", "1.972222"}},
    {wendolt::kI, {"0.25", "0.4995833"}, {nullptr, nullptr}, {"0.008333334", "0.02470833"}},
};

}  // namespace wendolt_test
