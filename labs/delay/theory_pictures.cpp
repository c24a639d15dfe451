#include "labs/delay/theory_pictures.h"

#include "forms/formula.h"
#include "shell/drawing.h"

namespace wendolt::theory_pictures {

QImage formula(const char* resource, QSize size) { return forms::renderFormula(resource, size, Qt::white); }

// The two figures are drawn with the book's pages; until then each is its white field.
QImage imf7() { return shell::drawing::blank(kImf7Size, Qt::white); }
QImage imf8() { return shell::drawing::blank(kImf8Size, Qt::white); }

}  // namespace wendolt::theory_pictures
