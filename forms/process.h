// Starting another program by path.
#pragma once

#include <QString>

namespace forms {

// The folder of the running program.
QString programFolder();

// Starts the program at `path` as a separate process with no arguments, in its own folder,
// without waiting for it. Returns false with a reason when it cannot be started.
bool startProgram(const QString& path, QString* error = nullptr);

}  // namespace forms
