// The species slots: background reading, the role tests, the structure
// chooser, failed reads, and the start folder of the file dialog.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <ostream>
#include <string>

#include "core/gaussian/read_log_gaussian.h"
#include "core/job/estructura.h"
#include "core/report/structure_text.h"
#include "gui/species/last_dir.h"
#include "gui/viewer/view_structure.h"
#include "support/gui/chooser_driver.h"
#include "support/gui/pipe_file.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

using SlotMember = EntradaDato* Korvan::*;

QString value_of(const EntradaDato& slot) { return slot.datoentrada->text(); }

// The structure chooser's combo item text for a job title.
// Job `number`'s item: its number, title, route, thermochemistry and termination.
QString item(int number, const char* title) {
  return QString::fromUtf8("%1 \u00b7 %2 \u00b7 opt freq b3lyp/6-31g(d) \u00b7 frequencies \u00b7 normal termination")
      .arg(number)
      .arg(QLatin1String(title));
}

class SpeciesSlotTest : public ::testing::Test {
 protected:
  void SetUp() override { LAST_DIR.reset(); }

  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
};

struct OneJobCase {
  const char* role;
  SlotMember slot;
  const char* file;
  const char* value;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const OneJobCase& c, std::ostream* out) { *out << c.role; }

class OneJobFile : public SpeciesSlotTest, public ::testing::WithParamInterface<OneJobCase> {};

TEST_P(OneJobFile, LoadsWithoutChooserAndShowsItsFreeEnergy) {
  const OneJobCase& c = GetParam();
  EntradaDato& slot = *(korvan.*c.slot);
  ASSERT_TRUE(window.load(slot, fixture(c.file)));

  ASSERT_NE(slot.get_Estructura_Seleccionada(), nullptr);
  EXPECT_EQ(value_of(slot), c.value);
  EXPECT_FALSE(slot.datoentrada->isEnabled());
  EXPECT_EQ(slot.labelEtiquetafilename->text(), QFileInfo(fixture(c.file)).fileName());
  EXPECT_TRUE(slot.botonverfile->isEnabled());
  EXPECT_TRUE(slot.botonclearfile->isEnabled());
  EXPECT_TRUE(window.dialogs->boxes.empty());
  EXPECT_EQ(slot.filename, fixture(c.file));

  // React-1, the transition state and Product-1 show the temperature a run
  // would take (every fixture but React-1's is at 298.15 K).
  const bool shows_temperature =
      c.slot == &Korvan::React_1 || c.slot == &Korvan::transition_rate || c.slot == &Korvan::Product_1;
  EXPECT_EQ(korvan.Temperatura->text(), c.slot == &Korvan::React_1 ? "310.0" : "298.15");
  EXPECT_EQ(korvan.Temperatura->isEnabled(), !shows_temperature);
}

INSTANTIATE_TEST_SUITE_P(
    EachSlot, OneJobFile,
    ::testing::Values(OneJobCase{"React1", &Korvan::React_1, "window/second-reactant.log", "-50.015"},
                      OneJobCase{"React2", &Korvan::React_2, "window/second-reactant.log", "-50.015"},
                      OneJobCase{"TransitionState", &Korvan::transition_rate, "window/ts.log", "-99.995"},
                      OneJobCase{"Product1", &Korvan::Product_1, "window/product.log", "-100.031"},
                      OneJobCase{"Product2", &Korvan::product_2, "window/reactant.log", "-100.02"}),
    [](const ::testing::TestParamInfo<OneJobCase>& info) { return std::string(info.param.role); });

// The box shows the temperature the next run takes: React-1's at first, then
// Product-1's; a value typed before is replaced, and a box says so.
TEST_F(SpeciesSlotTest, TemperatureBoxShowsWhatTheRunTakesAndSaysWhenATypedValueGoes) {
  korvan.Temperatura->selectAll();
  QTest::keyClicks(korvan.Temperatura, "350");
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/second-reactant.log")));
  EXPECT_EQ(korvan.Temperatura->text(), "310.0");
  EXPECT_FALSE(korvan.Temperatura->isEnabled());
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "information");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Temperature");
  EXPECT_EQ(window.dialogs->boxes[0].text.toStdString(),
            "The temperature typed (350 K) is not used: a run takes the temperature its species' frequencies were "
            "computed at, here React-1's 310.0 K, which the Temperature box now shows.");

  window.dialogs->boxes.clear();
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  EXPECT_EQ(korvan.Temperatura->text(), "298.15") << "a run takes Product-1's";
  EXPECT_TRUE(window.dialogs->boxes.empty()) << "nothing typed was replaced";
}

TEST_F(SpeciesSlotTest, ASecondReactant1ReplacesTemperatureAndValue) {
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/second-reactant.log")));
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
  EXPECT_EQ(korvan.Temperatura->text(), "298.15");
  EXPECT_FALSE(korvan.Temperatura->isEnabled());
  EXPECT_EQ(value_of(*korvan.React_1), "-100.02");
  EXPECT_EQ(korvan.React_1->labelEtiquetafilename->text(), "reactant.log");
}

TEST_F(SpeciesSlotTest, AFreeEnergyLongerThanTheBoxShowsFromItsSign) {
  ASSERT_TRUE(window.load(*korvan.React_2, fixture("window/heavy-reactant.log")));
  QLineEdit& box = *korvan.React_2->datoentrada;
  EXPECT_EQ(box.text(), "-2345.123456");
  ASSERT_GT(box.fontMetrics().horizontalAdvance(box.text()), 10 * box.fontMetrics().horizontalAdvance(u'0'))
      << "longer than the box's 10 characters";
  // The box keeps its cursor in view: at the start, "-2345.12..." shows
  // rather than "2345.123456", which reads as a positive energy.
  EXPECT_EQ(box.cursorPosition(), 0);
}

TEST_F(SpeciesSlotTest, ClearEmptiesTheSlotButKeepsTheTemperature) {
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/second-reactant.log")));
  QTest::mouseClick(korvan.React_1->botonclearfile, Qt::LeftButton);
  EXPECT_EQ(korvan.React_1->get_Estructura_Seleccionada(), nullptr);
  EXPECT_EQ(value_of(*korvan.React_1), "0.0");
  EXPECT_FALSE(korvan.React_1->datoentrada->isEnabled());
  EXPECT_FALSE(korvan.React_1->botonverfile->isEnabled());
  EXPECT_FALSE(korvan.React_1->botonclearfile->isEnabled());
  EXPECT_EQ(korvan.React_1->labelEtiquetafilename->text(), "");
  EXPECT_EQ(korvan.Temperatura->text(), "310.0");
}

// --- the structure chooser --------------------------------------------------

struct ChooserCase {
  const char* name;
  std::function<void(SelectStructure&)> answer;
  const char* value;       // the slot's value box afterwards
  const char* file_label;  // the file-name label afterwards
  bool keeps_earlier;      // the slot still holds the product loaded before
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const ChooserCase& c, std::ostream* out) { *out << c.name; }

void press_ok(SelectStructure& chooser) { QTest::mouseClick(chooser.ok_button, Qt::LeftButton); }

class ThreeJobFile : public SpeciesSlotTest, public ::testing::WithParamInterface<ChooserCase> {};

TEST_P(ThreeJobFile, ChooserGivesTheSlotItsStructure) {
  const ChooserCase& c = GetParam();
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));  // an earlier value in the box
  const auto earlier = korvan.Product_1->get_Estructura_Seleccionada();
  // The reader keeps each title line as read: leading blank and line feed.
  QStringList items;
  int row_height = 0;
  int line_spacing = 0;
  when_chooser_opens([&](SelectStructure& chooser) {
    EXPECT_EQ(chooser.windowTitle(), "Select a Structure");
    EXPECT_EQ(chooser.structure_list->currentIndex(), -1);
    EXPECT_EQ(chooser.structure_list->currentText(), "");
    for (int i = 0; i < chooser.structure_list->count(); ++i) items << chooser.structure_list->itemText(i);
    row_height = chooser.structure_list->view()->sizeHintForRow(0);
    line_spacing = chooser.structure_list->view()->fontMetrics().lineSpacing();
    c.answer(chooser);
  });
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/three-jobs.log")));

  EXPECT_EQ(items, QStringList({item(1, "first job"), item(2, "second job"), item(3, "third job")}));
  EXPECT_GT(row_height, 0);
  EXPECT_LT(row_height, 2 * line_spacing) << "an item is drawn on one line, without its title's line feed";
  EXPECT_EQ(value_of(*korvan.Product_1), c.value);
  EXPECT_EQ(korvan.Product_1->labelEtiquetafilename->text(), c.file_label);
  EXPECT_EQ(korvan.Product_1->get_Estructura_Seleccionada() == earlier, c.keeps_earlier);
  EXPECT_NE(korvan.Product_1->get_Estructura_Seleccionada(), nullptr);
  EXPECT_TRUE(korvan.Product_1->botonverfile->isEnabled());
  EXPECT_TRUE(korvan.Product_1->botonclearfile->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ThreeJobFile,
    ::testing::Values(ChooserCase{"OkWaitsForAPick",
                                  [](SelectStructure& chooser) {
                                    press_ok(chooser);
                                    EXPECT_TRUE(chooser.isVisible());
                                    chooser.structure_list->setCurrentIndex(2);
                                    press_ok(chooser);
                                  },
                                  "-100.022", "three-jobs.log", false},
                      ChooserCase{"PickingTheFirst",
                                  [](SelectStructure& chooser) {
                                    chooser.structure_list->setCurrentIndex(0);
                                    press_ok(chooser);
                                  },
                                  "-100.02", "three-jobs.log", false},
                      ChooserCase{"ReturnActsAsOk",
                                  [](SelectStructure& chooser) {
                                    chooser.structure_list->setCurrentIndex(1);
                                    QTest::keyClick(chooser.structure_list, Qt::Key_Return);
                                  },
                                  "-100.021", "three-jobs.log", false},
                      ChooserCase{"EscapeKeepsTheEarlierStructure",
                                  [](SelectStructure& chooser) {
                                    chooser.structure_list->setCurrentIndex(0);
                                    QTest::keyClick(&chooser, Qt::Key_Escape);
                                  },
                                  "-100.031", "product.log", true},
                      ChooserCase{"CancelKeepsTheEarlierStructure",
                                  [](SelectStructure& chooser) {
                                    chooser.structure_list->setCurrentIndex(0);
                                    QTest::mouseClick(chooser.cancel_button, Qt::LeftButton);
                                  },
                                  "-100.031", "product.log", true},
                      ChooserCase{"WindowManagerCloseKeepsTheEarlierStructure",
                                  [](SelectStructure& chooser) { chooser.close(); }, "-100.031", "product.log", true}),
    [](const ::testing::TestParamInfo<ChooserCase>& info) { return std::string(info.param.name); });

TEST_F(SpeciesSlotTest, ChooserViewShowsThePickedJob) {
  QString shown;
  when_chooser_opens([&](SelectStructure& chooser) {
    EXPECT_FALSE(chooser.view_button->isEnabled()) << "nothing picked yet";
    chooser.structure_list->setCurrentIndex(2);
    QTest::mouseClick(chooser.view_button, Qt::LeftButton);
    const auto viewers = chooser.findChildren<ViewStructure*>();
    if (viewers.size() == 1) shown = viewers[0]->panel->toPlainText();
    press_ok(chooser);
  });
  ASSERT_TRUE(window.load(*korvan.React_2, fixture("window/three-jobs.log")));
  const read_log_gaussian reader(fixture("window/three-jobs.log").toStdString());
  EXPECT_EQ(shown.toStdString(), format_structure(*reader.Estructuras[2]));
  EXPECT_TRUE(korvan.React_2->findChildren<ViewStructure*>().empty()) << "the chooser's viewers close with it";
}

// A file of more jobs than the window holds: the chooser lists every job,
// and a job other than the last is read again when it is picked or viewed.
class ManyJobFile : public SpeciesSlotTest {
 protected:
  static constexpr int JOBS = 1005;

  // Job N of the first job of three-jobs.log, titled "job N" with its own
  // free energy, -100.00000N for the first nine.
  static std::string jobs_text(const char* title = "job") {
    QFile source(fixture("window/three-jobs.log"));
    EXPECT_TRUE(source.open(QIODevice::ReadOnly));
    const std::string three = source.readAll().toStdString();
    const std::string first = three.substr(0, three.find(" Entering Gaussian System", 1));
    std::string text;
    for (int n = 1; n <= JOBS; ++n) {
      std::string job = first;
      job.replace(job.find("first job"), 9, std::string(title) + " " + std::to_string(n));
      char energy[32];
      std::snprintf(energy, sizeof energy, "%.6f", -100.0 - n * 1e-6);
      job.replace(job.find("-100.020000"), 11, energy);
      text += job;
    }
    return text;
  }

  void SetUp() override {
    SpeciesSlotTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    write(jobs_text());
  }

  void write(const std::string& text) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
  }

  QString path() const { return folder.filePath(QStringLiteral("many.log")); }

  QTemporaryDir folder;
};

TEST_F(ManyJobFile, AJobPickedIsReadAgainAndTaken) {
  int items = 0;
  bool holds_every_job = true;
  when_chooser_opens([&](SelectStructure& chooser) {
    items = chooser.structure_list->count();
    holds_every_job = !chooser.Estructuras.empty();
    chooser.structure_list->setCurrentIndex(6);
    press_ok(chooser);
  });
  ASSERT_TRUE(window.load(*korvan.Product_1, path()));
  EXPECT_EQ(items, JOBS);
  EXPECT_FALSE(holds_every_job);
  EXPECT_EQ(value_of(*korvan.Product_1), "-100.000007");
  EXPECT_EQ(korvan.Product_1->labelEtiquetafilename->text(), "many.log");
  ASSERT_EQ(korvan.Product_1->sources().size(), 1u);
  EXPECT_EQ(korvan.Product_1->sources().front().frequency.job_number, 7);
  EXPECT_TRUE(window.dialogs->boxes.empty());
}

TEST_F(ManyJobFile, ViewReadsThePickedJobAgain) {
  QString shown;
  when_chooser_opens([&](SelectStructure& chooser) {
    chooser.structure_list->setCurrentIndex(1);
    QTest::mouseClick(chooser.view_button, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return chooser.findChildren<ViewStructure*>().size() == 1; }, 10000));
    const auto viewers = chooser.findChildren<ViewStructure*>();
    if (viewers.size() == 1) shown = viewers[0]->panel->toPlainText();
    QTest::mouseClick(chooser.cancel_button, Qt::LeftButton);
  });
  ASSERT_TRUE(window.load(*korvan.React_2, path()));
  const read_log_gaussian reader(path().toStdString());
  EXPECT_EQ(shown.toStdString(), format_structure(*reader.Estructuras[1]));
  EXPECT_EQ(korvan.React_2->get_Estructura_Seleccionada(), nullptr);
}

TEST_F(ManyJobFile, ASinglePointPickedIsReadAgainToo) {
  EntradaDato& slot = *korvan.Product_1;
  when_chooser_opens([](SelectStructure& chooser) {
    chooser.structure_list->setCurrentIndex(6);
    press_ok(chooser);
  });
  ASSERT_TRUE(window.load(slot, path()));
  // The same job as its own single point.
  when_chooser_opens([](SelectStructure& chooser) {
    chooser.structure_list->setCurrentIndex(6);
    press_ok(chooser);
  });
  window.dialogs->next_open_files.push_back(path());
  slot.add_single_point_action->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&slot] { return slot.labelEtiquetafilename->text().contains(" + "); }, 10000))
      << (window.dialogs->boxes.empty() ? std::string() : window.dialogs->boxes.back().text.toStdString());
  EXPECT_EQ(slot.labelEtiquetafilename->text(), "many.log + many.log");
  ASSERT_EQ(slot.sources().size(), 1u);
  ASSERT_TRUE(slot.sources().front().single_point);
  EXPECT_EQ(slot.sources().front().single_point->job_number, 7);
  // G - (E0 - ZPE) + E(SCF), by hand: -100.000007 - (-100.000000 - 0.021015) + (-100.030000).
  EXPECT_NEAR(value_of(slot).toDouble(), -100.008992, 1e-9);
}

TEST_F(ManyJobFile, AFileChangedBeforeThePickLeavesTheSlotAsItWas) {
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  const auto earlier = korvan.Product_1->get_Estructura_Seleccionada();
  when_chooser_opens([&](SelectStructure& chooser) {
    write(jobs_text("step"));
    chooser.structure_list->setCurrentIndex(6);
    press_ok(chooser);
  });
  ASSERT_TRUE(window.load(*korvan.Product_1, path()));
  EXPECT_EQ(korvan.Product_1->get_Estructura_Seleccionada(), earlier);
  EXPECT_EQ(korvan.Product_1->labelEtiquetafilename->text(), "product.log");
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Read error");
  EXPECT_EQ(window.dialogs->boxes[0].text, "many.log changed since it was read: Browse it again to choose its job");
}

// What a slot shows before and after a Browse that ends without an accepted
// structure must be the same.
struct SlotState {
  std::shared_ptr<const Estructura> structure;
  QString value;
  QString file_label;
  QString file_tip;
  bool view_enabled;
  bool clear_enabled;
  QString filename;

  static SlotState of(const EntradaDato& slot) {
    return {slot.get_Estructura_Seleccionada(),
            slot.datoentrada->text(),
            slot.labelEtiquetafilename->text(),
            slot.labelEtiquetafilename->toolTip(),
            slot.botonverfile->isEnabled(),
            slot.botonclearfile->isEnabled(),
            slot.filename};
  }
  friend bool operator==(const SlotState&, const SlotState&) = default;
};

void PrintTo(const SlotState& state, std::ostream* out) {
  *out << "{structure " << (state.structure ? "held" : "none") << ", value " << state.value.toStdString()
       << ", label \"" << state.file_label.toStdString() << "\", view " << state.view_enabled << ", clear "
       << state.clear_enabled << ", filename " << state.filename.toStdString() << "}";
}

TEST_F(SpeciesSlotTest, ChooserClosedWithoutAChoiceLeavesAnEmptySlotEmpty) {
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  const SlotState before = SlotState::of(*korvan.transition_rate);
  when_chooser_opens([](SelectStructure& chooser) { chooser.close(); });
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/three-jobs.log")));
  EXPECT_EQ(SlotState::of(*korvan.transition_rate), before);
  EXPECT_FALSE(korvan.transition_rate->botonverfile->isEnabled());

  korvan.run_calc();
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Missing data");
  EXPECT_EQ(window.dialogs->boxes[0].text, "Please load: Transition state");
}

TEST_F(SpeciesSlotTest, FileWithoutAJobShowsAReadErrorAndLeavesTheSlot) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString empty = QDir(folder.path()).filePath("empty.log");
  QFile created(empty);
  ASSERT_TRUE(created.open(QIODevice::WriteOnly));
  created.close();
  // Watches for a chooser all through the test (none may open), and closes
  // one if it does; the timer ends with the test.
  bool chooser_opened = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&chooser_opened] {
    if (auto* chooser = qobject_cast<SelectStructure*>(QApplication::activeModalWidget())) {
      chooser_opened = true;
      chooser->close();
    }
  });
  watch.start(10);

  for (EntradaDato* slot : {korvan.React_1, korvan.React_2}) {
    if (slot == korvan.React_1) {
      ASSERT_TRUE(window.load(*slot, fixture("window/reactant.log")));
    }
    for (const QString& path : {fixture("window/no-job.log"), empty}) {
      window.dialogs->boxes.clear();
      const SlotState before = SlotState::of(*slot);
      ASSERT_TRUE(window.load(*slot, path));
      ASSERT_EQ(window.dialogs->boxes.size(), 1u);
      EXPECT_EQ(window.dialogs->boxes[0].kind, "error");
      EXPECT_EQ(window.dialogs->boxes[0].title, "Read error");
      EXPECT_EQ(window.dialogs->boxes[0].text,
                QFileInfo(path).fileName() + ": not recognised as a Gaussian or ORCA output");
      EXPECT_EQ(SlotState::of(*slot), before) << path.toStdString();
    }
  }
  EXPECT_FALSE(chooser_opened);
  EXPECT_EQ(value_of(*korvan.React_1), "-100.02");
  EXPECT_EQ(value_of(*korvan.React_2), "0.0");
  EXPECT_EQ(korvan.Temperatura->text(), "298.15");
}

// --- role tests -------------------------------------------------------------

struct RoleFailureCase {
  const char* name;
  SlotMember slot;
  const char* file;
  const char* title;
  const char* text;
};

// Test names and failure messages show the case by its name, not its bytes.
void PrintTo(const RoleFailureCase& c, std::ostream* out) { *out << c.name; }

class RoleTestFailure : public SpeciesSlotTest, public ::testing::WithParamInterface<RoleFailureCase> {};

TEST_P(RoleTestFailure, ShowsItsBoxAndLeavesTheSlotAsItWas) {
  const RoleFailureCase& c = GetParam();
  EntradaDato& slot = *(korvan.*c.slot);
  const SlotState before = SlotState::of(slot);
  ASSERT_TRUE(window.load(slot, fixture(c.file)));

  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "error");
  EXPECT_EQ(window.dialogs->boxes[0].title, c.title);
  EXPECT_EQ(window.dialogs->boxes[0].text, QString::fromUtf8(c.text));
  // Rejected: the slot is still empty, its buttons disabled.
  EXPECT_EQ(SlotState::of(slot), before);
  EXPECT_EQ(value_of(slot), "0.0");
  EXPECT_FALSE(slot.botonverfile->isEnabled());
  EXPECT_EQ(korvan.Temperatura->text(), "298.15");
  EXPECT_TRUE(korvan.Temperatura->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Roles, RoleTestFailure,
    ::testing::Values(
        RoleFailureCase{"TransitionStateWithTwoImaginary", &Korvan::transition_rate, "window/two-imaginary.log",
                        "Invalid TS", "Transition state must have exactly 1 imaginary frequency (found 2)."},
        RoleFailureCase{"TransitionStateWithoutImaginary", &Korvan::transition_rate, "window/reactant.log",
                        "Invalid TS", "Transition state must have exactly 1 imaginary frequency (found 0)."},
        RoleFailureCase{"Reactant1WithOneImaginary", &Korvan::React_1, "window/one-imaginary-reactant.log",
                        "Invalid structure", "React-1 must have 0 imaginary frequencies (found 1)."},
        RoleFailureCase{"Reactant2WithTwoImaginary", &Korvan::React_2, "window/two-imaginary.log", "Invalid structure",
                        "React-2 must have 0 imaginary frequencies (found 2)."},
        RoleFailureCase{"Product1WithoutThermochemistry", &Korvan::Product_1, "window/no-thermo.log", "Thermo missing",
                        "Product-1: missing/invalid thermochemical data (G, ZPE, H or T)."},
        RoleFailureCase{"Product2TransitionState", &Korvan::product_2, "window/ts.log", "Invalid structure",
                        "Product-2 must have 0 imaginary frequencies (found 1)."}),
    [](const ::testing::TestParamInfo<RoleFailureCase>& info) { return std::string(info.param.name); });

TEST_F(SpeciesSlotTest, RejectedStructureKeepsTheEarlierOneWhichTheNextRunUses) {
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/second-reactant.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
  struct Case {
    EntradaDato* slot;
    const char* file;  // fails the slot's role test
    const char* title;
  };
  for (const Case& c : {Case{korvan.transition_rate, "window/two-imaginary.log", "Invalid TS"},
                        Case{korvan.React_1, "window/ts.log", "Invalid structure"}}) {
    window.dialogs->boxes.clear();
    const SlotState before = SlotState::of(*c.slot);
    ASSERT_TRUE(window.load(*c.slot, fixture(c.file)));
    ASSERT_EQ(window.dialogs->boxes.size(), 1u);
    EXPECT_EQ(window.dialogs->boxes[0].title, c.title);
    EXPECT_EQ(SlotState::of(*c.slot), before) << c.file;
    EXPECT_TRUE(c.slot->botonverfile->isEnabled());
    EXPECT_TRUE(c.slot->botonclearfile->isEnabled());
  }
  EXPECT_EQ(value_of(*korvan.transition_rate), "-99.995");
  EXPECT_EQ(value_of(*korvan.React_1), "-50.015");
  EXPECT_EQ(korvan.Temperatura->text(), "298.15") << "Product-1's, which the run takes";

  window.dialogs->boxes.clear();
  korvan.run_calc();
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  EXPECT_EQ(korvan.Ejecuciones[0].transition_rate, korvan.transition_rate->get_Estructura_Seleccionada());
  EXPECT_EQ(korvan.Ejecuciones[0].React_1, korvan.React_1->get_Estructura_Seleccionada());
}

// --- failed reads -----------------------------------------------------------

TEST_F(SpeciesSlotTest, AJobWithoutNormalTerminationIsTakenWithAnInformationBox) {
  QFile whole(fixture("window/ts.log"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  QByteArray text = whole.readAll();
  const qsizetype at = text.lastIndexOf(" Normal termination of Gaussian");
  ASSERT_GE(at, 0);
  text.remove(at, text.indexOf('\n', at) + 1 - at);
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("running.log"));
  QFile cut(path);
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(text);
  cut.close();

  ASSERT_TRUE(window.load(*korvan.transition_rate, path));
  ASSERT_NE(korvan.transition_rate->get_Estructura_Seleccionada(), nullptr);
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "information");
  EXPECT_EQ(window.dialogs->boxes[0].title, "Incomplete job");
  EXPECT_EQ(window.dialogs->boxes[0].text,
            "Transition state: running.log: job 1 did not terminate normally; its values may be incomplete");
  EXPECT_EQ(value_of(*korvan.transition_rate), "-99.995");
}

TEST_F(SpeciesSlotTest, FailedReadShowsTheReadersMessageAndLeavesTheSlot) {
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
  const auto before = korvan.React_1->get_Estructura_Seleccionada();
  struct Case {
    QString path;
    bool names_a_line;
  };
  for (const Case& c :
       {Case{fixture("window/bad-temperature.log"), true}, Case{fixture("window/no-such-file.log"), false}}) {
    window.dialogs->boxes.clear();
    std::string expected;
    try {
      read_log_gaussian reader(c.path.toStdString());
    } catch (const std::exception& failure) {
      expected = failure.what();
    }
    ASSERT_FALSE(expected.empty());
    ASSERT_TRUE(window.load(*korvan.React_1, c.path));

    ASSERT_EQ(window.dialogs->boxes.size(), 1u);
    EXPECT_EQ(window.dialogs->boxes[0].title, "Read error");
    EXPECT_EQ(window.dialogs->boxes[0].text.toStdString(), expected);
    if (c.names_a_line) {
      EXPECT_TRUE(window.dialogs->boxes[0].text.contains("line 16")) << expected;
    }
    EXPECT_EQ(korvan.React_1->get_Estructura_Seleccionada(), before);
    EXPECT_EQ(korvan.React_1->labelEtiquetafilename->text(), "reactant.log");
    EXPECT_EQ(value_of(*korvan.React_1), "-100.02");
    EXPECT_TRUE(korvan.React_1->botonverfile->isEnabled());
  }
}

// --- the file dialog --------------------------------------------------------

TEST_F(SpeciesSlotTest, FileDialogStartsInTheFolderOfTheLastFile) {
  window.dialogs->next_open_files = {QString()};  // cancelled
  QTest::mouseClick(korvan.React_1->botonActivo, Qt::LeftButton);
  ASSERT_EQ(window.dialogs->asked_open.size(), 1u);
  const AskedFile& asked = window.dialogs->asked_open[0];
  EXPECT_EQ(asked.title, "Choose a file:");
  EXPECT_EQ(asked.filters,
            QStringList({"Output files (*.log *.out)", "log Gaussian file (*.log)", "txt format Gaussian (*.txt)",
                         "out Gaussian file (*.out)", "ORCA output (*.out)", "All files (*)"}));
  EXPECT_EQ(asked.start_dir, QDir::currentPath());
  EXPECT_FALSE(LAST_DIR.has_value()) << "a cancelled dialog changes nothing";
  EXPECT_EQ(korvan.React_1->Archlog, nullptr);

  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString copy = QDir(folder.path()).filePath("copied.log");
  ASSERT_TRUE(QFile::copy(fixture("window/reactant.log"), copy));
  ASSERT_TRUE(window.load(*korvan.React_1, copy));
  EXPECT_EQ(LAST_DIR, QFileInfo(copy).absolutePath());

  window.dialogs->next_open_files = {QString()};
  QTest::mouseClick(korvan.product_2->botonActivo, Qt::LeftButton);
  EXPECT_EQ(window.dialogs->asked_open.back().start_dir, QFileInfo(copy).absolutePath());

  ASSERT_TRUE(folder.remove());
  window.dialogs->next_open_files = {QString()};
  QTest::mouseClick(korvan.product_2->botonActivo, Qt::LeftButton);
  EXPECT_EQ(window.dialogs->asked_open.back().start_dir, QDir::currentPath());
}

// One job that passes a reactant's or product's role test.
std::string species_job() {
  return " Initial command:\n --------\n job\n --------\n"
         " Temperature   298.150 Kelvin.  Pressure   1.00000 Atm.\n"
         " Sum of electronic and zero-point Energies=          -100.000000\n"
         " Sum of electronic and thermal Enthalpies=           -99.995000\n"
         " Sum of electronic and thermal Free Energies=        -100.101000\n"
         " Normal termination of Gaussian 16 at Sun Jan  3 12:00:00 2027.\n";
}

// While a slot's file is read the slot says so, and "Data ok, Run" waits,
// saying for which slots; a failed read gives the slot its label back.
TEST_F(SpeciesSlotTest, ASlotSaysItIsReadingAndTheRunButtonWaitsForIt) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  EXPECT_TRUE(korvan.run_button->isEnabled());
  EXPECT_TRUE(korvan.run_button->toolTip().isEmpty());

  Pipe reactant(QDir(folder.path()), QStringLiteral("reactant.log"));
  Pipe product(QDir(folder.path()), QStringLiteral("second_product.log"));
  ASSERT_TRUE(reactant.created() && product.created());
  window.dialogs->next_open_files.push_back(reactant.path());
  QTest::mouseClick(korvan.React_1->botonActivo, Qt::LeftButton);
  EXPECT_EQ(korvan.React_1->labelEtiquetafilename->text(), "Reading reactant.log\u2026");
  EXPECT_EQ(korvan.React_1->labelEtiquetafilename->toolTip(), QDir::toNativeSeparators(reactant.path()));
  EXPECT_FALSE(korvan.run_button->isEnabled());
  EXPECT_EQ(korvan.run_button->toolTip(), "Waits until the file of React-1 is read.");

  window.dialogs->next_open_files.push_back(product.path());
  QTest::mouseClick(korvan.Product_1->botonActivo, Qt::LeftButton);
  EXPECT_EQ(korvan.Product_1->labelEtiquetafilename->text(), "Reading second_product.log\u2026");
  EXPECT_EQ(korvan.run_button->toolTip(), "Waits until the files of React-1 and Product-1 are read.");

  // The product's read fails: its slot shows the file it still holds.
  ASSERT_TRUE(product.finish("not an output\n"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return korvan.Product_1->Archlog == nullptr; }, 10000));
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].title, "Read error");
  EXPECT_EQ(korvan.Product_1->labelEtiquetafilename->text(), "product.log");
  EXPECT_EQ(korvan.run_button->toolTip(), "Waits until the file of React-1 is read.");

  ASSERT_TRUE(reactant.finish(species_job()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return korvan.React_1->Archlog == nullptr; }, 10000));
  EXPECT_EQ(korvan.React_1->labelEtiquetafilename->text(), "reactant.log");
  EXPECT_EQ(value_of(*korvan.React_1), "-100.101");
  EXPECT_TRUE(korvan.run_button->isEnabled());
  EXPECT_TRUE(korvan.run_button->toolTip().isEmpty());
}

}  // namespace
}  // namespace korvan::gui::testing_support
