// Renders every page and named scene of the course's programs to <folder>/<Program>/, the folder
// given as the argument or else gallery/ beside the executable (in the build folder).
#include <QApplication>
#include <cstdio>
#include <map>
#include <vector>

#include "gallery/gallery.h"

namespace gallery {

namespace {
std::map<QString, std::vector<std::function<void(Album&)>>>& registry() {
  static std::map<QString, std::vector<std::function<void(Album&)>>> scenes;
  return scenes;
}
}  // namespace

Scenes::Scenes(const char* program, std::function<void(Album&)> render) {
  registry()[QString::fromLatin1(program)].push_back(std::move(render));
}

Album::Album(const QString& root, const QString& program) : dir_(root + "/" + program) {
  dir_.removeRecursively();
  QDir().mkpath(dir_.path());
}

void Album::snap(forms::Window& window, const QString& name) {
  forms::Screen* screen = window.top();
  if (!screen) return;
  if (screen->render().save(dir_.filePath(name + ".png"))) ++written_;
}

}  // namespace gallery

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // Scenes drive the programs as the tests do and may read what a page drew.
  forms::Canvas::setRecordingEnabled(true);
  const QString root =
      argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
  int written = 0;
  for (auto& [program, renders] : gallery::registry()) {
    gallery::Album album(root, program);
    for (auto& render : renders) render(album);
    written += album.written();
  }
  std::printf("gallery: %d pictures written under %s\n", written, qPrintable(root));
  return written > 0 ? 0 : 1;
}
