// Tools > Electron transfer...: the six slots read through the scripted file
// dialog, Compute with the vertical single points or λ and diffusion, the
// boxes of what cannot be computed, and File > Save writing the steps among
// the runs, driven offscreen.
#include "gui/transfer/electron_transfer_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/report/window_texts.h"
#include "gui/species/last_dir.h"
#include "support/gui/qt_application.h"
#include "support/gui/window_driver.h"

namespace korvan::gui::testing_support {
namespace {

QByteArray contents_of(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "<unreadable>";
  return file.readAll();
}

// The made-up transfer N2O(-) + NO2 -> N2O + NO2(-) of tests/data/transfer;
// its values by hand (python3) from the files' printed energies, as the
// transfer command's test has them.
constexpr const char* SPECIES[] = {"react1.log", "react2.log", "prod1.log", "prod2.log"};

class ElectronTransferWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LAST_DIR.reset();
    korvan.electron_transfer_action->trigger();
    transfer = korvan.electron_transfer_window.data();
    ASSERT_NE(transfer, nullptr);
  }

  QString data(const char* name) const { return fixture("transfer/") + QLatin1String(name); }

  void load_species() {
    for (std::size_t i = 0; i < 4; ++i) ASSERT_TRUE(window.load(*transfer->file_slots[i], data(SPECIES[i])));
  }
  void load_verticals(const char* first = "vertical1.log") {
    ASSERT_TRUE(window.load(*transfer->file_slots[4], data(first)));
    ASSERT_TRUE(window.load(*transfer->file_slots[5], data("vertical2.log")));
  }
  std::string panel_text() const { return transfer->panel->toPlainText().toStdString(); }

  WindowUnderTest window;
  Korvan& korvan = *window.korvan;
  ElectronTransferWindow* transfer = nullptr;
};

TEST_F(ElectronTransferWindowTest, ComputesFromTheVerticalsAndShowsTheTransferText) {
  load_species();
  load_verticals();
  ASSERT_TRUE(window.dialogs->boxes.empty());
  // A species shows its free energy as printed; a vertical the electronic
  // energy it brings, which is all it has.
  EXPECT_EQ(transfer->file_slots[0]->datoentrada->text(), "-184.530123");
  EXPECT_EQ(transfer->file_slots[4]->datoentrada->text(), "-184.480123");
  transfer->title_box->setText("N2O anion to NO2");
  QTest::mouseClick(transfer->compute_button, Qt::LeftButton);
  ASSERT_TRUE(window.dialogs->boxes.empty()) << window.dialogs->boxes[0].text.toStdString();
  const std::string text = panel_text();
  for (const char* line :
       {"Electron transfer (Marcus): N2O anion to NO2\n", "ΔG°(SET) = -19.86 kcal/mol\n", "ΔE(SET) = 12.47 kcal/mol\n",
        "λ = ΔE - ΔG° = 32.33 kcal/mol\n", "ΔG‡(SET) = 1.20 kcal/mol\n", "k(SET) = 8.16e+11 M^-1 s^-1\n",
        "k(diff) = not computed (diffusion not asked for)\n", "\n______________________________________"})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  ASSERT_TRUE(transfer->result());
  EXPECT_NEAR(transfer->result()->result->rate, 815682510221.3611, 1e-9 * 815682510221.3611);
  EXPECT_EQ(korvan.transfer_blocks.size(), 1u);
}

TEST_F(ElectronTransferWindowTest, GivenLambdaAndDiffusionLimitTheRate) {
  load_species();
  transfer->lambda_box->setText("20");
  transfer->diffusion_check->setChecked(true);
  transfer->solvent_choice->setCurrentText("Water");
  transfer->radius1_box->setText("3");
  transfer->radius2_box->setText("3");
  transfer->distance_box->setText("6");
  EXPECT_FALSE(transfer->viscosity_box->isEnabled());  // only for another solvent
  transfer->compute();
  ASSERT_TRUE(window.dialogs->boxes.empty()) << window.dialogs->boxes[0].text.toStdString();
  const std::string text = panel_text();
  for (const char* line :
       {"λ (given) = 20.00 kcal/mol\n", "k(SET) = 6.21e+12 M^-1 s^-1\n", "k(diff) = ", "k (diffusion-limited) = "})
    EXPECT_NE(text.find(line), std::string::npos) << line << text;
  // Collins and Kimball: 1/k = 1/k_SET + 1/k_diff.
  const ElectronTransferResult& step = *transfer->result()->result;
  EXPECT_NEAR(1.0 / step.rate, 1.0 / step.rate_tst + 1.0 / step.k_diff, 1e-9 / step.rate);
}

TEST_F(ElectronTransferWindowTest, WhatCannotBeComputedShowsItsBoxAndLeavesThePanel) {
  struct Case {
    std::function<void()> set_up;
    QString title;
    std::string text_start;
  };
  const std::vector<Case> cases = {
      {[] {}, "Missing data", "Please load React-1, React-2, Product-1 and Product-2"},
      {[this] { load_species(); }, "Missing data", "Please load both vertical single points"},
      {[this] { transfer->lambda_box->setText("-3"); }, "Invalid data", "λ: the reorganisation energy"},
      {[this] {
         transfer->lambda_box->setText("20");
         transfer->temperature_box->setText("hot");
       },
       "Invalid data", "Temperature: a positive number"},
      {[this] {
         transfer->temperature_box->clear();
         load_verticals();
       },
       "Invalid data", "Give either λ or the two vertical single points, not both."},
      {[this] {
         transfer->lambda_box->clear();
         load_verticals("vertical1_charge.log");
       },
       "Run error", "Vertical 1: the vertical vertical1_charge.log job 1 has charge -1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text_start);
    c.set_up();
    window.dialogs->boxes.clear();
    transfer->compute();
    ASSERT_EQ(window.dialogs->boxes.size(), 1u);
    EXPECT_EQ(window.dialogs->boxes[0].title, c.title);
    EXPECT_EQ(window.dialogs->boxes[0].text.toStdString().rfind(c.text_start, 0), 0u)
        << window.dialogs->boxes[0].text.toStdString();
  }
  EXPECT_TRUE(transfer->panel->toPlainText().isEmpty());
  EXPECT_FALSE(transfer->result());
  EXPECT_TRUE(korvan.transfer_blocks.empty());
}

TEST_F(ElectronTransferWindowTest, FileSaveWritesTheStepsAmongTheRunsAndQuitAsksForAnUnsavedStep) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(window.load(*korvan.React_1, fixture("window/reactant.log")));
  ASSERT_TRUE(window.load(*korvan.transition_rate, fixture("window/ts.log")));
  ASSERT_TRUE(window.load(*korvan.Product_1, fixture("window/product.log")));
  korvan.Title->setText("first run");
  korvan.run_calc();
  load_species();
  transfer->lambda_box->setText("20");
  transfer->title_box->setText("the step");
  transfer->compute();
  korvan.Title->setText("second run");
  korvan.run_calc();
  ASSERT_TRUE(window.dialogs->boxes.empty()) << window.dialogs->boxes[0].text.toStdString();

  // Unsaved: quitting asks, counting the step with the runs.
  window.dialogs->next_unsaved_answers.push_back(UnsavedAnswer::cancel);
  EXPECT_FALSE(korvan.may_quit());
  ASSERT_EQ(window.dialogs->boxes.size(), 1u);
  EXPECT_EQ(window.dialogs->boxes[0].kind, "question");
  EXPECT_EQ(window.dialogs->boxes[0].text, QString::fromStdString(unsaved_runs_text(3)));

  const QString path = folder.filePath("results.txt");
  window.dialogs->next_save_files.push_back(path);
  korvan.save_action->trigger();
  const std::string saved = contents_of(path).toStdString();
  const std::size_t first = saved.find("Pathway: first run\n");
  const std::size_t step = saved.find("Electron transfer (Marcus): the step\n");
  const std::size_t second = saved.find("Pathway: second run\n");
  ASSERT_NE(step, std::string::npos) << saved;
  EXPECT_LT(first, step);
  EXPECT_LT(step, second);
  EXPECT_NE(saved.find("λ (given) = 20.00 kcal/mol\n"), std::string::npos) << saved;
  // Saved: quitting asks nothing more.
  window.dialogs->boxes.clear();
  EXPECT_TRUE(korvan.may_quit());
  EXPECT_TRUE(window.dialogs->boxes.empty());
}

}  // namespace
}  // namespace korvan::gui::testing_support
