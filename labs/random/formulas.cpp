/*
 * Maps each picture index to a compiled-in SVG and the pixel size it is shown at, then renders it
 * through forms::renderFormula on its ground colour. The theory, answer and explanation pictures
 * each have their own table. An index outside its table gives a null QImage. Theory pictures
 * listed in kDisplayed are aligned left and the others centred; formul(5) alone is drawn green and
 * turned.
 */
#include "labs/random/formulas.h"

#include <QSize>
#include <QString>
#include <QTransform>
#include <array>

#include "forms/formula.h"

namespace jostrel::formulas {

namespace {

struct Picture {
  const char* file;  // under :/random/formulas/, without .svg
  QSize size;        // pixels as drawn
};

// Builds the resource path from a table name: "formul0" gives ":/random/formulas/formul0.svg".
QString resource(const char* file) { return QStringLiteral(":/random/formulas/%1.svg").arg(QLatin1String(file)); }

// A symbol shown twice is one file drawn into two pictures.
constexpr std::array<Picture, kTheoryFormulas> kTheory{{
    {"formul0", {181, 51}},    {"formul1", {120, 50}},    {"formul2", {64, 35}},     {"formul3", {59, 12}},
    {"formul4", {17, 12}},     {"formul5", {17, 10}},     {"formul6", {146, 18}},    {"formul7", {47, 18}},
    {"formul8", {227, 51}},    {"formul9", {303, 50}},    {"formul10", {63, 20}},    {"formul11_13", {36, 14}},
    {"formul12", {272, 51}},   {"formul11_13", {36, 14}}, {"formul14_19", {37, 18}}, {"formul15_20", {65, 18}},
    {"formul16_18", {11, 10}}, {"formul17_21", {38, 18}}, {"formul16_18", {11, 10}}, {"formul14_19", {37, 18}},
    {"formul15_20", {65, 18}}, {"formul17_21", {38, 18}}, {"formul22", {65, 17}},    {"formul23", {189, 51}},
    {"formul24", {94, 18}},    {"formul25", {16, 12}},    {"formul26", {36, 18}},    {"formul27", {195, 45}},
    {"formul28", {12, 10}},    {"formul29", {50, 15}},    {"formul30", {221, 42}},   {"formul31", {110, 22}},
    {"formul32", {116, 39}},   {"formul33", {147, 46}},   {"formul34", {157, 31}},   {"formul35", {208, 27}},
}};

// The numbered expressions stand at the left of their picture, like the start of a line.
constexpr std::array<int, 16> kDisplayed{0, 1, 2, 6, 8, 9, 10, 12, 23, 27, 30, 31, 32, 33, 34, 35};

constexpr std::array<Picture, kAnswerPictures> kAnswers{{
    {"im0", {116, 47}},
    {"im1_imotv1", {116, 47}},
    {"im2", {125, 47}},
    {"im3", {116, 47}},
    {"im4_imotv2", {172, 47}},
    {"im5", {124, 47}},
    {"im6", {172, 47}},
    {"im7", {132, 47}},
}};

// Slot 0 holds no file. explanation() refuses index 0, so the null name never reaches resource().
constexpr std::array<Picture, kExplanationPictures> kExplanations{{
    {nullptr, {0, 0}},  // Imotv(0) has no picture of its own
    {"im1_imotv1", {116, 47}},
    {"im4_imotv2", {172, 47}},
    {"imotv3", {163, 19}},
    {"imotv4", {184, 57}},
    {"imotv5", {164, 41}},
    {"imotv6", {195, 45}},
}};

const QColor kTurnedM(0, 190, 0);  // the mean arrow's green on the figure of page 5

}  // namespace

QImage formul(int k) {
  if (k < 0 || k >= kTheoryFormulas) return {};
  const Picture& f = kTheory[k];
  // Rendered in its 17 x 10 box and then rotated by -90 degrees. On Qt's downward y axis that is a
  // counter-clockwise quarter turn, so the returned image is 10 x 17.
  if (k == 5) {
    return forms::renderFormula(resource(f.file), f.size, Qt::white, Qt::AlignCenter, kTurnedM)
        .transformed(QTransform().rotate(-90));
  }
  bool displayed = false;
  // A linear search of the 16 indices: formul(12) is found and aligned left, while formul(11) is
  // not and is centred.
  for (int d : kDisplayed) displayed = displayed || d == k;
  return forms::renderFormula(resource(f.file), f.size, Qt::white,
                              displayed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
}

QImage answer(int i) {
  if (i < 0 || i >= kAnswerPictures) return {};
  // Answers lie on button grey rather than white. im1_imotv1 and im4_imotv2 are the same files the
  // explanations draw.
  return forms::renderFormula(resource(kAnswers[i].file), kAnswers[i].size, QColor(192, 192, 192));
}

QImage explanation(int i) {
  if (i < 1 || i >= kExplanationPictures) return {};
  return forms::renderFormula(resource(kExplanations[i].file), kExplanations[i].size, Qt::white);
}

}  // namespace jostrel::formulas
