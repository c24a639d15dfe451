// How the launcher finds and starts the programs of the course folder.
#pragma once

#include <QString>
#include <functional>

namespace korvath {

// Starts the program file at a path as a separate process, without arguments and without
// waiting; false with a reason when the platform cannot start it. Tests put their own in place.
using Starter = std::function<bool(const QString& path, QString* error)>;

// The platform's start: the program runs in its own folder.
Starter platformStarter();

// The folder below the launcher's own folder that holds the course's programs.
inline const QString kCourseFolder = QStringLiteral("Hollimar");

// `Put`: the launcher's folder joined with the course folder and a closing separator, with one
// separator between them also when the launcher lies in the root ("/" or "C:\").
QString startFolder(const QString& launcherFolder);

// The program file to start: the start folder and a row's file name ("Dorvani/Ulmo2.exe"),
// written with the platform's separators.
QString commandLine(const QString& put, const QString& fileName);

}  // namespace korvath
