#include "gui/species/pending_read.h"

#include <QTimer>
#include <system_error>

#include "core/reading/read_failure_texts.h"
#include "gui/species/reader_threads.h"

namespace korvan::gui {

void PendingRead::finish(ReadOutcome outcome) {
  std::lock_guard lock(mutex_);
  outcome_ = std::move(outcome);
}

std::optional<ReadOutcome> PendingRead::take() {
  std::lock_guard lock(mutex_);
  std::optional<ReadOutcome> taken = std::move(outcome_);
  outcome_.reset();
  return taken;
}

namespace {

void poll(QObject& context, const std::shared_ptr<PendingRead>& read,
          const std::shared_ptr<std::function<void(ReadOutcome)>>& done) {
  QTimer::singleShot(READ_POLL_MS, &context, [&context, read, done] {
    std::optional<ReadOutcome> outcome = read->take();
    if (!outcome) {
      poll(context, read, done);
      return;
    }
    (*done)(std::move(*outcome));
  });
}

}  // namespace

void start_read(const std::shared_ptr<PendingRead>& read, const std::string& file_name,
                std::function<ReadOutcome()> body) {
  try {
    start_reader_thread([body = std::move(body), read, file_name] {
      ReadOutcome outcome;
      try {
        outcome = body();
      } catch (const std::exception& failure) {
        outcome = ReadOutcome{};
        outcome.error = failure.what();
      } catch (...) {
        outcome = ReadOutcome{};
        outcome.error = unreadable_file_text(file_name);
      }
      read->finish(std::move(outcome));
    });
  } catch (const std::system_error& failure) {
    ReadOutcome outcome;
    outcome.error = reading_not_started_text(file_name, failure.code().message());
    read->finish(std::move(outcome));
  }
}

void read_in_background(QObject& context, const std::string& file_name, std::function<ReadOutcome()> body,
                        std::function<void(ReadOutcome)> done) {
  auto read = std::make_shared<PendingRead>();
  start_read(read, file_name, std::move(body));
  poll(context, read, std::make_shared<std::function<void(ReadOutcome)>>(std::move(done)));
}

}  // namespace korvan::gui
