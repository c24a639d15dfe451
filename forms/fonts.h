// The two faces the programs name, mapped once to the faces compiled into every program.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <initializer_list>
#include <span>

namespace forms {

// Face names as the programs give them.
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");
inline const QString kTimes = QStringLiteral("Times New Roman");

struct FontSpec {
  QString name = kSansSerif;
  double points = 8.25;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const FontSpec&) const = default;
};

// The compiled-in face for a program's face name (Liberation Sans for MS Sans Serif, Liberation
// Serif for Times New Roman), sized in pixels from points at 96 dpi, narrowed horizontally so
// that the programs' texts keep their designed widths, and rendered the same whatever the
// system's font configuration says: vertical hinting only, grey anti-aliasing, no subpixels.
// Each face is loaded from the program the first time a font asks for it.
QFont font(const FontSpec& face);
inline QFont font(const QString& name, double points, bool bold = false, bool italic = false, bool underline = false) {
  return font(FontSpec{name, points, bold, italic, underline});
}

// Reads now the faces of these fonts that are not read yet. Reading a face throws away every font
// the toolkit has resolved, so a screen reads the faces of its first drawing before its first text:
// otherwise the texts drawn before a face is read resolve their fonts again after it.
void readFaces(std::span<const FontSpec> faces);
inline void readFaces(std::initializer_list<FontSpec> faces) { readFaces(std::span(faces.begin(), faces.size())); }

// Pixel size of a point size at 96 dpi.
int pixelSize(double points);

// Makes the programs' dialog face (MS Sans Serif 8.25) the application's font, so that the
// toolkit's own dialogs show the compiled-in face too. Every program window does this.
void useProgramFaces();

// The file of the compiled-in face that renders a face name and style (for the tests).
QByteArray compiledInFace(const FontSpec& face);

}  // namespace forms
