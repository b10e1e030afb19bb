// Opening and using the structure chooser on a file of 100,000 jobs, the
// reader's bound (MAX_JOBS): the dialog is built, shown, its list opened,
// the last job picked from the list and then by typing its title, and OK
// pressed. Side by side: the chooser as it is, and its list filled item by
// item with QComboBox::addItem (what the chooser did before), the same steps
// on both, with ASCII titles and with titles that are not (which the chooser
// lays out one by one to find the widest). Runs on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
//
//   structure_chooser_bench [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/input/reader_bounds.h"
#include "core/job/estructura.h"
#include "core/reading/read_output.h"
#include "core/report/structure_text.h"
#include "gui/species/one_line_items.h"
#include "gui/species/select_structure.h"
#include "offscreen_benchmarks.h"

namespace {

using korvan::gui::SelectStructure;

// MAX_JOBS jobs, each with its own title, read by the reader: "step N", or
// "étape N" (a title that is not ASCII, which the chooser lays out to find
// the widest).
const std::vector<SelectStructure::Structure>& bound_jobs(const std::string& title) {
  static std::map<std::string, std::vector<SelectStructure::Structure>> jobs_by_title;
  auto [entry, added] = jobs_by_title.try_emplace(title);
  if (added) {
    std::string text;
    for (std::size_t job = 1; job <= korvan::MAX_JOBS; ++job) {
      text += " Initial command:\n ----------\n #p opt freq\n ----------\n --------\n " + title + " " +
              std::to_string(job) + "\n --------\n";
    }
    const korvan::OutputReading reading = korvan::read_output_text("bound.log", text);
    entry->second.assign(reading.structures.begin(), reading.structures.end());
  }
  return entry->second;
}

void settle() { QApplication::processEvents(); }

// The list as the chooser filled it before: one addItem per job.
struct ItemByItemChooser {
  QDialog dialog;
  QComboBox* list;

  explicit ItemByItemChooser(const std::vector<SelectStructure::Structure>& jobs) : list(new QComboBox(&dialog)) {
    list->setEditable(true);
    list->lineEdit()->setReadOnly(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setItemDelegate(new korvan::gui::OneLineItems(list));
    for (std::size_t i = 0; i < jobs.size(); ++i)
      list->addItem(QString::fromStdString(korvan::chooser_item_text(*jobs[i], i + 1)));
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(new QPushButton(QStringLiteral("OK"), &dialog));
  }
};

// The steps a user takes, on either list: open it, pick the last job, close
// it; then type the last job's title. Returns the row the typed text finds.
int use_list(QComboBox& list) {
  list.showPopup();
  settle();
  list.setCurrentIndex(list.count() - 1);
  list.hidePopup();
  settle();
  const QString last = list.itemText(list.count() - 1);
  list.setEditText(last);
  return list.findText(last, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void BM_ChooserItemByItem(benchmark::State& state, const std::string& title) {
  const auto& jobs = bound_jobs(title);
  for (auto _ : state) {
    ItemByItemChooser chooser(jobs);
    chooser.dialog.show();
    settle();
    const int found = use_list(*chooser.list);
    if (found != static_cast<int>(jobs.size()) - 1) state.SkipWithError("the typed title found another row");
    chooser.dialog.accept();
    settle();
  }
}
BENCHMARK_CAPTURE(BM_ChooserItemByItem, ascii, std::string("step"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_ChooserItemByItem, not_ascii, std::string("\xc3\xa9tape"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_Chooser(benchmark::State& state, const std::string& title) {
  const auto& jobs = bound_jobs(title);
  for (auto _ : state) {
    SelectStructure chooser(nullptr, jobs);
    chooser.show();
    settle();
    use_list(*chooser.structure_list);
    chooser.ok_button->click();
    settle();
    if (chooser.result != jobs.back()) state.SkipWithError("OK did not give the last job");
  }
}
BENCHMARK_CAPTURE(BM_Chooser, ascii, std::string("step"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_Chooser, not_ascii, std::string("\xc3\xa9tape"))->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return run_offscreen_benchmarks(argc, argv); }
