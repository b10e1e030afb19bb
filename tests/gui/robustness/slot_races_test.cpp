// Species slots under rushed use: many Browses in a row on one slot, and a
// structure chooser that is open while another slot's read ends. Reads come
// from named pipes, so the test decides when each one ends and in what order.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "gui/species/last_dir.h"
#include "gui/species/reader_threads.h"
#include "gui/species/select_structure.h"
#include "support/gui/pipe_file.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

// One job that passes a reactant's or product's test, with free energy `G`.
std::string species_job(const std::string& G) {
  return " Initial command:\n"
         " --------\n job " +
         G +
         "\n --------\n"
         " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.\n"
         " Sum of electronic and zero-point Energies=          -100.000000\n"
         " Sum of electronic and thermal Enthalpies=           -99.995000\n"
         " Sum of electronic and thermal Free Energies=        " +
         G +
         "\n"
         " Normal termination of Gaussian 16 at Sun Jan  3 12:00:00 2027.\n";
}

std::string three_jobs() { return species_job("-100.101") + species_job("-100.102") + species_job("-100.103"); }

QString value_of(const EntradaDato& slot) { return slot.datoentrada->text(); }

// Runs `act` on the next chooser that becomes the active modal window and is
// not `other`; polls every 10 ms.
void when_another_chooser_opens(const SelectStructure* other, std::function<void(SelectStructure&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, [poll, other, act = std::move(act)] {
    auto* chooser = qobject_cast<SelectStructure*>(QApplication::activeModalWidget());
    if (chooser == nullptr || chooser == other || !chooser->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*chooser);
  });
  poll->start();
}

class SlotRaces : public ::testing::Test {
 protected:
  void SetUp() override {
    LAST_DIR.reset();
    ASSERT_TRUE(folder_.isValid());
  }
  // Every read has ended and a few polls have passed: nothing is left to arrive.
  void settle() {
    ASSERT_TRUE(QTest::qWaitFor([] { return running_reader_threads() == 0; }, 20000));
    QTest::qWait(3 * EntradaDato::POLL_MS);
  }
  QDir dir() const { return QDir(folder_.path()); }

  QTemporaryDir folder_;
  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
};

TEST_F(SlotRaces, TwentyBrowsesInARowLeaveOnlyTheLastRead) {
  constexpr int BROWSES = 20;
  std::vector<std::unique_ptr<Pipe>> pipes;
  for (int i = 0; i < BROWSES; ++i) {
    pipes.push_back(std::make_unique<Pipe>(dir(), QStringLiteral("read-%1.log").arg(i)));
    ASSERT_TRUE(pipes.back()->created());
    window.dialogs->next_open_files.push_back(pipes.back()->path());
  }
  // A dropped read must open no chooser; one that does is closed and counted,
  // so that the fault fails the test instead of hanging it.
  int stray_choosers = 0;
  QTimer watchdog;
  QObject::connect(&watchdog, &QTimer::timeout, [&stray_choosers] {
    if (auto* chooser = qobject_cast<SelectStructure*>(QApplication::activeModalWidget())) {
      ++stray_choosers;
      chooser->close();
    }
  });
  watchdog.start(20);

  for (int i = 0; i < BROWSES; ++i) QTest::mouseClick(korvan.React_1->botonActivo, Qt::LeftButton);
  EXPECT_EQ(running_reader_threads(), BROWSES);

  // The last read ends first and is taken.
  ASSERT_TRUE(pipes.back()->finish(species_job("-100.020")));
  ASSERT_TRUE(QTest::qWaitFor([this] { return korvan.React_1->Archlog == nullptr; }, 10000));
  EXPECT_EQ(value_of(*korvan.React_1), "-100.02");

  // The earlier ones end afterwards, latest first: good jobs, files that
  // would open the chooser and files that would fail with a box.
  for (int i = BROWSES - 2; i >= 0; --i) {
    const std::string text = i % 3 == 0   ? three_jobs()
                             : i % 3 == 1 ? species_job("-100.0" + std::to_string(30 + i))
                                          : std::string(" Initial command:\n caf\xE9\n");
    ASSERT_TRUE(pipes[i]->finish(text)) << "read " << i;
  }
  settle();

  EXPECT_EQ(value_of(*korvan.React_1), "-100.02");
  EXPECT_EQ(korvan.React_1->labelEtiquetafilename->text(), QStringLiteral("read-%1.log").arg(BROWSES - 1));
  ASSERT_NE(korvan.React_1->get_Estructura_Seleccionada(), nullptr);
  EXPECT_EQ(stray_choosers, 0) << "a dropped read opened the chooser";
  EXPECT_TRUE(window.dialogs->boxes.empty()) << window.dialogs->boxes.front().title.toStdString();
}

TEST_F(SlotRaces, ReadEndingWhileAChooserIsOpenReachesItsOwnSlot) {
  Pipe other(dir(), "other.log");
  ASSERT_TRUE(other.created());
  window.dialogs->next_open_files.push_back(other.path());
  QTest::mouseClick(korvan.React_2->botonActivo, Qt::LeftButton);

  bool other_taken_while_open = false;
  when_another_chooser_opens(nullptr, [&](SelectStructure& chooser) {
    EXPECT_TRUE(other.finish(species_job("-100.040")));
    other_taken_while_open = QTest::qWaitFor([this] { return korvan.React_2->Archlog == nullptr; }, 10000);
    EXPECT_TRUE(chooser.isVisible());
    chooser.structure_list->setCurrentIndex(0);
    QTest::mouseClick(chooser.ok_button, Qt::LeftButton);
  });
  Pipe chooser_file(dir(), "three.log");
  ASSERT_TRUE(chooser_file.created());
  window.dialogs->next_open_files.push_back(chooser_file.path());
  QTest::mouseClick(korvan.Product_1->botonActivo, Qt::LeftButton);
  ASSERT_TRUE(chooser_file.finish(three_jobs()));
  ASSERT_TRUE(QTest::qWaitFor([this] { return korvan.Product_1->Archlog == nullptr; }, 10000));
  settle();

  EXPECT_TRUE(other_taken_while_open);
  EXPECT_EQ(value_of(*korvan.React_2), "-100.04");
  EXPECT_EQ(korvan.React_2->labelEtiquetafilename->text(), "other.log");
  EXPECT_EQ(value_of(*korvan.Product_1), "-100.101");
  EXPECT_EQ(korvan.Product_1->labelEtiquetafilename->text(), "three.log");
  EXPECT_TRUE(window.dialogs->boxes.empty());
}

TEST_F(SlotRaces, SecondChooserOpenedOverTheFirstAnswersItsOwnSlot) {
  Pipe first(dir(), "first.log");
  Pipe second(dir(), "second.log");
  ASSERT_TRUE(first.created() && second.created());
  window.dialogs->next_open_files = {first.path(), second.path()};
  QTest::mouseClick(korvan.React_1->botonActivo, Qt::LeftButton);
  QTest::mouseClick(korvan.product_2->botonActivo, Qt::LeftButton);

  when_another_chooser_opens(nullptr, [&](SelectStructure& outer) {
    // The other slot's read ends now and opens its own chooser on top.
    when_another_chooser_opens(&outer, [](SelectStructure& inner) {
      inner.structure_list->setCurrentIndex(1);
      QTest::mouseClick(inner.ok_button, Qt::LeftButton);
    });
    EXPECT_TRUE(second.finish(three_jobs()));
    EXPECT_TRUE(QTest::qWaitFor([this] { return korvan.product_2->Archlog == nullptr; }, 10000));
    EXPECT_EQ(QApplication::activeModalWidget(), &outer);
    outer.structure_list->setCurrentIndex(2);
    QTest::mouseClick(outer.ok_button, Qt::LeftButton);
  });
  ASSERT_TRUE(first.finish(three_jobs()));
  ASSERT_TRUE(QTest::qWaitFor([this] { return korvan.React_1->Archlog == nullptr; }, 10000));
  settle();

  EXPECT_EQ(value_of(*korvan.React_1), "-100.103");
  EXPECT_EQ(value_of(*korvan.product_2), "-100.102");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(window.dialogs->boxes.empty());
}

}  // namespace
}  // namespace korvan::gui::testing_support
