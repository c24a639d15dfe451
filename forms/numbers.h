// Numbers as the programs print and read them.
#pragma once

#include <QChar>
#include <QString>
#include <optional>

namespace forms {

// The printed form of a number: a blank (or a minus) in place of the sign, the shortest
// decimal form with at most 7 significant digits (15 for a double), no zero before the point
// (.25), exponent form for very large or small magnitudes (1.5E+08), then one blank.
QString plainNumber(double value, bool doublePrecision = false);

// The same without the sign blank and the trailing blank, always with the point:
// the form a number takes when it is joined to text in a text box.
QString plainText(double value, bool doublePrecision = false);

// The pattern "0.00" with the decimal separator of the system's regional setting.
// A value that rounds to zero is "0.00", never "-0.00".
QString format00(double value);

// The decimal separator of the regional setting, taken in one place; tests can set it.
QChar decimalSeparator();
void setDecimalSeparator(QChar separator);  // QChar() goes back to the system's own

// The leading number of a text, with the point as separator whatever the regional setting;
// blanks are skipped, and a text without digits reads as 0 ("0.1c" is 0.1, " " is 0, ".5" is .5).
double leadingNumber(const QString& text);

// The uniform random source of the programs: values in [0, 1), never 1.
float rnd();
// Reseed from the time of day to the microsecond, so that two reseedings within one second
// differ; two reseedings in a row never take the same seed.
void randomize();
// Reseed with a fixed number (tests).
void randomize(unsigned seed);
// Make every later reseed from the time of day take this number instead, so that a run repeats;
// std::nullopt puts the time of day back (tests).
void pinRandomSeed(std::optional<unsigned> seed);

}  // namespace forms
