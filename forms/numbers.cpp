/*
 * Prints and reads numbers in the programs' forms and owns their one random source. plainText
 * rounds to float unless double precision is asked for, then builds the digits through
 * shortestDigits and unsignedForm; plainNumber adds the sign blank and the trailing blank.
 * format00 takes its separator from a process-wide override or the system locale. rnd draws from
 * one shared generator that starts from a fixed seed and that randomize reseeds, from the time of
 * day or from a pinned seed.
 */
#include "forms/numbers.h"

#include <QLocale>
#include <QRegularExpression>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

namespace forms {

namespace {

QChar g_separator;  // null: the system's own

// Shortest decimal digits of the value at the given precision, as mantissa digits and a
// decimal exponent (value = 0.d1d2d3... * 10^exponent).
QString shortestDigits(double value, int precision, int* exponent) {
  char buf[64];
  // %.*e gives d.ddddde±xx; strip trailing zeros of the mantissa.
  std::snprintf(buf, sizeof buf, "%.*e", precision - 1, value);
  QString s = QString::fromLatin1(buf);
  const int e = s.indexOf(QLatin1Char('e'));
  QString mantissa = s.left(e).remove(QLatin1Char('.'));
  *exponent = s.mid(e + 1).toInt() + 1;
  while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0'))) mantissa.chop(1);
  return mantissa;
}

QString unsignedForm(double magnitude, bool doublePrecision) {
  if (magnitude == 0.0) return QStringLiteral("0");
  const int precision = doublePrecision ? 15 : 7;
  int exponent = 0;
  const QString digits = shortestDigits(magnitude, precision, &exponent);
  const int limit = precision;  // digits before the point in fixed form
  // Fixed form runs from exponent -3 (0.0001 prints as .0001) up to `precision` digits before the
  // point; 0.00001 has exponent -4 and prints as 1E-05.
  if (exponent > limit || exponent < -3) {
    // d.dddE+xx
    QString m = digits.left(1);
    if (digits.size() > 1) m += QLatin1Char('.') + digits.mid(1);
    const int e = exponent - 1;
    return m + QStringLiteral("E%1%2")
                   .arg(e < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                   .arg(std::abs(e), 2, 10, QLatin1Char('0'));
  }
  if (exponent <= 0) return QLatin1Char('.') + QString(-exponent, QLatin1Char('0')) + digits;
  // 1200 has digits 12 and exponent 4, so two zeros are padded on and no point is written.
  if (digits.size() <= exponent) return digits + QString(exponent - digits.size(), QLatin1Char('0'));
  return digits.left(exponent) + QLatin1Char('.') + digits.mid(exponent);
}

std::mt19937& generator() {
  // With a fixed start, rnd gives the same sequence on each run until randomize is first called.
  static std::mt19937 g(12345u);
  return g;
}

}  // namespace

QString plainText(double value, bool doublePrecision) {
  // Rounding to float first makes the 7-digit form show the value that a single-precision variable
  // would hold.
  if (!doublePrecision) value = static_cast<float>(value);
  if (std::isnan(value)) return QStringLiteral("NaN");
  if (std::isinf(value)) return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
  const QString body = unsignedForm(std::fabs(value), doublePrecision);
  return (value < 0 && body != QLatin1String("0")) ? QLatin1Char('-') + body : body;
}

QString plainNumber(double value, bool doublePrecision) {
  const QString text = plainText(value, doublePrecision);
  return (text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text) + QLatin1Char(' ');
}

QChar decimalSeparator() {
  if (!g_separator.isNull()) return g_separator;
  const QString point = QLocale::system().decimalPoint();
  return point.isEmpty() ? QLatin1Char('.') : point.at(0);
}

void setDecimalSeparator(QChar separator) { g_separator = separator; }

QString format00(double value) {
  if (!std::isfinite(value)) return QStringLiteral("0.00");
  QString s = QString::number(value, 'f', 2);
  // A value such as -0.004 rounds to -0.00, which is printed as 0.00.
  if (s == QLatin1String("-0.00")) s = QStringLiteral("0.00");
  s.replace(QLatin1Char('.'), decimalSeparator());
  return s;
}

double leadingNumber(const QString& text) {
  QString compact = text;
  // Blanks inside the number are removed as well, so "1 2" reads as 12.
  compact.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
  static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eEdD][+-]?\\d+)?"));
  const QRegularExpressionMatch m = number.match(compact);
  if (!m.hasMatch()) return 0.0;
  QString n = m.captured(0);
  // A D exponent is accepted: 1.5D3 becomes 1.5e3 and reads as 1500.
  n.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
  bool ok = false;
  const double v = n.toDouble(&ok);
  return ok && std::isfinite(v) ? v : 0.0;
}

float rnd() {
  // 24 random bits: every value is a float below 1.
  const std::uint32_t bits = generator()() >> 8;
  // The largest result, (2^24 - 1) / 2^24, is exact in a float, so the division never rounds up to
  // 1.
  return static_cast<float>(bits) / 16777216.0f;
}

namespace {

std::optional<unsigned> g_pinnedSeed;

// Microseconds since midnight (of the clock's own day), taken to 32 bits.
unsigned timeOfDaySeed() {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  constexpr long long kDay = 86'400'000'000LL;
  return static_cast<unsigned>(sinceEpoch % kDay);
}

}  // namespace

void randomize() {
  if (g_pinnedSeed) {
    randomize(*g_pinnedSeed);
    return;
  }
  // Two reseedings within one microsecond still start different sequences.
  static unsigned last = 0;
  static bool seeded = false;
  unsigned seed = timeOfDaySeed();
  if (seeded && seed == last) seed = last + 1;
  last = seed;
  seeded = true;
  randomize(seed);
}

void pinRandomSeed(std::optional<unsigned> seed) { g_pinnedSeed = seed; }

void randomize(unsigned seed) { generator().seed(seed); }

}  // namespace forms
