/*
 * Reads and writes whole small text files through Qt. Reading checks existence, kind and size
 * before opening, drops a UTF-8 byte order mark and falls back to Windows-1252 when the bytes are
 * not valid UTF-8. Writing follows a symbolic link to its target, refuses existing files that are
 * not regular or not writable, and goes through QSaveFile so the old contents stay until the
 * commit.
 */
#include "app/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <unistd.h>

#include "encoding/cp1252.h"
#include "encoding/utf8.h"

namespace app {

namespace {

QString path_of(const std::string& path) { return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())); }

}  // namespace

TextFile read_text_file(const std::string& path) {
  TextFile f;
  const QFileInfo info(path_of(path));
  if (!info.exists()) return f;
  if (!info.isFile()) {
    f.state = TextFile::State::unreadable;
    return f;
  }
  if (info.size() > largest_text_file) {
    f.state = TextFile::State::too_large;
    return f;
  }
  QFile file(info.filePath());
  if (!file.open(QIODevice::ReadOnly)) {
    f.state = TextFile::State::unreadable;
    return f;
  }
  // Reading one byte past the limit catches a file that grew after the size check.
  const QByteArray bytes = file.read(largest_text_file + 1);
  if (bytes.size() > largest_text_file) {
    f.state = TextFile::State::too_large;
    return f;
  }
  std::string_view raw(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (raw.starts_with("\xEF\xBB\xBF")) raw.remove_prefix(3);
  f.text = encoding::is_valid_utf8(raw) ? std::string(raw) : encoding::cp1252_to_utf8(raw);
  f.state = TextFile::State::read;
  return f;
}

bool write_text_file(const std::string& path, std::string_view text) {
  const QFileInfo given(path_of(path));
  // Write through a link to its target instead of replacing the link.
  const QString target = given.isSymLink() && given.exists() ? given.canonicalFilePath() : given.filePath();
  const QFileInfo info(target);
  if (info.exists()) {
    if (!info.isFile()) return false;
    const QByteArray native = QFile::encodeName(info.absoluteFilePath());
    // Both the owner write bit and the process's own access check must allow writing.
    if (!(info.permissions() & QFileDevice::WriteOwner) || ::access(native.constData(), W_OK) != 0) return false;
  }
  QSaveFile out(target);
  if (!out.open(QIODevice::WriteOnly)) return false;
  const qint64 size = static_cast<qint64>(text.size());
  if (out.write(text.data(), size) != size) {
    out.cancelWriting();
    return false;
  }
  return out.commit();
}

}  // namespace app
