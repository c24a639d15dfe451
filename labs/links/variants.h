// The variants of the links laboratory: the six link parameters of each of the 50 variants.
#pragma once

#include <array>
#include <optional>

#include "labs/links/model.h"

namespace quorrel {

constexpr int kVariantCount = 50;

// Rows 1..50 in order (index 0 is variant 1); columns K, T, T1, T2, Ksi, Tau, each the 32-bit
// float nearest to the decimal of the course's table. Tau is a whole number of time marks.
extern const std::array<LinkParameters, kVariantCount> kVariantTable;

// The parameters of variant 1..50; nothing for any other number (the keypad refuses it).
std::optional<LinkParameters> variantParameters(int variant);

}  // namespace quorrel
