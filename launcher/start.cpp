/*
 * Builds the course folder path and the native path of a program to start; the actual start is
 * forms::startProgram.
 */
#include "launcher/start.h"

#include <QDir>

#include "forms/process.h"

namespace korvath {

Starter platformStarter() {
  return [](const QString& path, QString* error) { return forms::startProgram(path, error); };
}

QString startFolder(const QString& launcherFolder) {
  // "/opt/k" gives "/opt/k/Hollimar/", and "C:\" gives "C:\Hollimar/", with no doubled separator.
  const bool closed = launcherFolder.endsWith(QLatin1Char('/')) || launcherFolder.endsWith(QDir::separator());
  return launcherFolder + (closed ? QString() : QStringLiteral("/")) + kCourseFolder + QLatin1Char('/');
}

// "C:/k/Hollimar/" and "Dorvani/Ulmo2.exe" become "C:\k\Hollimar\Dorvani\Ulmo2.exe" on Windows.
QString commandLine(const QString& put, const QString& fileName) { return QDir::toNativeSeparators(put + fileName); }

}  // namespace korvath
