#pragma once
// A named pipe that a slot reads from: the read blocks until the test ends it
// with finish(), so a test decides when each read ends and in what order.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QTest>
#include <cerrno>
#include <string>

namespace korvan::gui::testing_support {

class Pipe {
 public:
  Pipe(const QDir& folder, const QString& name) : path_(folder.filePath(name)) {
    created_ = mkfifo(QFile::encodeName(path_).constData(), 0600) == 0;
  }
  ~Pipe() {
    if (writer_ >= 0) ::close(writer_);
  }
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  bool created() const { return created_; }
  const QString& path() const { return path_; }

  // Writes `text` once the reader has the pipe open, then closes it.
  bool finish(const std::string& text) {
    if (!open_writer()) return false;
    for (std::size_t done = 0; done < text.size();) {
      const ssize_t count = ::write(writer_, text.data() + done, text.size() - done);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) return false;
      done += static_cast<std::size_t>(count);
    }
    ::close(writer_);
    writer_ = -1;
    return true;
  }

 private:
  // Non-blocking, so that a reader that never comes fails the test instead of hanging it.
  bool open_writer() {
    QElapsedTimer clock;
    clock.start();
    while (writer_ < 0 && clock.elapsed() < 10000) {
      writer_ = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
      if (writer_ < 0) QTest::qWait(5);
    }
    if (writer_ < 0) return false;
    const int flags = ::fcntl(writer_, F_GETFL);
    ::fcntl(writer_, F_SETFL, flags & ~O_NONBLOCK);
    return true;
  }

  QString path_;
  bool created_ = false;
  int writer_ = -1;
};

}  // namespace korvan::gui::testing_support
