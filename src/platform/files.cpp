#include "platform/files.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>

#include "platform/text.h"

namespace kit {
namespace {

// The one character that the two encodings write differently.
constexpr std::string_view kEuroInCodePage = "\x80";
constexpr std::string_view kEuroInGb18030 = "\xA2\xE3";

// A four-byte character is passed over as two pairs, neither of which can be a euro sign.
std::string replaceCharacter(std::string_view bytes, std::string_view from, std::string_view to) {
  std::string replaced;
  while (!bytes.empty()) {
    const bool leadsPair = static_cast<unsigned char>(bytes.front()) > 0x80;
    const std::string_view character = bytes.substr(0, leadsPair ? 2 : 1);
    replaced += character == from ? to : character;
    bytes.remove_prefix(character.size());
  }
  return replaced;
}

}  // namespace

bool fileExists(std::string_view path) { return QFileInfo::exists(qt(path)); }

std::optional<std::string> readFile(std::string_view path, std::size_t limit) {
  QFile file(qt(path));
  // Opening a pipe or a device could block for ever.
  if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray bytes = file.read(static_cast<qint64>(limit));
  if (file.error() != QFile::NoError) return std::nullopt;
  return bytes.toStdString();
}

bool replaceFile(std::string_view path, std::string_view bytes) {
  QSaveFile file(qt(path));
  // commit() does not notice when writing out the last buffer fails, as on a full disk.
  return file.open(QIODevice::WriteOnly) &&
         file.write(bytes.data(), std::ssize(bytes)) == std::ssize(bytes) && file.flush() &&
         file.commit();
}

std::string toCodePage(std::string_view text) {
  const QByteArray bytes = QStringEncoder("GB18030").encode(qt(text));
  return replaceCharacter(bytes.toStdString(), kEuroInGb18030, kEuroInCodePage);
}

std::string fromCodePage(std::string_view bytes) {
  const std::string standard = replaceCharacter(bytes, kEuroInCodePage, kEuroInGb18030);
  const QString text = QStringDecoder("GB18030").decode(QByteArrayView(standard));
  return text.toStdString();
}

}  // namespace kit
