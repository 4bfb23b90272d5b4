/*
 * Keeps a small state as bytes in the first usable of several candidate paths; loadState and
 * saveState must be given the same list in the same order to meet at one file.
 */
#include "platform/state_file.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "platform/files.h"
#include "platform/text.h"

namespace kit {

std::vector<std::string> statePlaces(std::string_view fileName) {
  std::vector<std::string> places;
#ifdef Q_OS_WIN
  for (const std::string folder : {"c:\\Program Files\\", "d:\\Program Files\\"}) {
    places.push_back(folder + std::string(fileName));
  }
#endif
  const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!data.isEmpty() && QDir().mkpath(data)) {
    places.push_back(QDir(data).filePath(qt(fileName)).toStdString());
  }
  return places;
}

std::string loadState(const std::vector<std::string>& places, std::size_t limit) {
  for (const std::string& path : places) {
    // Opening for reading and writing proves the place writable; the temporary file object closes
    // again before readFile runs.
    if (!QFile(qt(path)).open(QIODevice::ReadWrite)) continue;
    if (const std::optional<std::string> bytes = readFile(path, limit)) return *bytes;
  }
  return {};
}

void saveState(const std::vector<std::string>& places, std::string_view bytes) {
  for (const std::string& path : places) {
    if (replaceFile(path, bytes)) return;
  }
}

}  // namespace kit
