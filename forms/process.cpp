/*
 * Gives the running program's folder and starts another executable detached, first checking that
 * the path names an executable file and reporting why it cannot be started.
 */
#include "forms/process.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace forms {

QString programFolder() { return QCoreApplication::applicationDirPath(); }

bool startProgram(const QString& path, QString* error) {
  const QFileInfo file(path);
  if (!file.exists() || !file.isFile()) {
    if (error) *error = QStringLiteral("not found");
    return false;
  }
  if (!file.isExecutable()) {
    if (error) *error = QStringLiteral("not executable");
    return false;
  }
  QProcess process;
  process.setProgram(file.absoluteFilePath());
  // The started program runs in the folder that holds it.
  process.setWorkingDirectory(file.absolutePath());
  qint64 pid = 0;
  if (!process.startDetached(&pid)) {
    if (error) *error = process.errorString();
    return false;
  }
  return true;
}

}  // namespace forms
