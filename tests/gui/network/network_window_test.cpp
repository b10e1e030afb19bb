// Tools > Network...: a network opened, simulated on its thread, cancelled,
// its tables, plot and saved files, driven offscreen.
#include "gui/network/network_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <fstream>

#include "gui/widgets/picture_size_choice.h"
#include "support/file_bytes.h"
#include "support/gui/qt_application.h"
#include "support/gui/scripted_dialogs.h"
#include "support/gui/window_driver.h"
#include "support/temp_folder.h"

namespace korvan::gui::testing_support {
namespace {

using korvan::testing_support::read_bytes;
using korvan::testing_support::TempFolder;

QString write_network(const TempFolder& folder, const std::string& name, const std::string& text) {
  const std::filesystem::path path = folder.path() / name;
  std::ofstream(path) << text;
  return QString::fromStdString(path.string());
}

class NetworkWindowTest : public ::testing::Test {
 protected:
  ScriptedDialogs dialogs;
  TempFolder folder{"korvan-network-window"};
  NetworkWindow window{nullptr, dialogs};
};

TEST_F(NetworkWindowTest, SimulatesOffTheUiThreadAndShowsTheTablesAndThePlot) {
  dialogs.next_open_files.push_back(write_network(folder, "net.txt", "species A c0=1\nspecies B\nstep A -> B k=0.5\n"));
  window.open_button->click();
  ASSERT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(window.simulate_button->isEnabled());
  window.end_time_box->setText("4");
  window.scale_choice->setCurrentText("log");
  window.simulate_button->click();
  EXPECT_FALSE(window.simulate_button->isEnabled());  // while it runs
  QTRY_VERIFY(window.result().has_value());
  EXPECT_FALSE(window.running());
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(window.progress_bar->value(), 100);

  ASSERT_EQ(window.steps_table->rowCount(), 1);
  EXPECT_EQ(window.steps_table->item(0, 1)->text(), "A -> B");
  ASSERT_EQ(window.final_table->rowCount(), 2);
  EXPECT_EQ(window.final_table->item(0, 0)->text(), "A");
  // e^-2 of A left at 4 s.
  EXPECT_EQ(window.final_table->item(0, 1)->text(), "1.3534e-01");
  EXPECT_EQ(window.final_table->item(1, 2)->text(), "86.47 % of A");
  ASSERT_NE(window.chart_view->chart(), nullptr);
  EXPECT_EQ(window.chart_view->chart()->series().size(), 2);
  window.show_point(1, 199);
  EXPECT_EQ(window.point_label->text().toStdString(), "B: t = 4.00e+00 s, c = 8.647e-01 M");

  const QString csv = QString::fromStdString((folder.path() / "c.csv").string());
  const QString png = QString::fromStdString((folder.path() / "c.png").string());
  dialogs.next_save_files = {csv, png};
  window.save_table_button->click();
  window.save_plot_button->click();
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(read_bytes(folder.path() / "c.csv").substr(0, 9), "time,A,B\n");
  QImage image;
  ASSERT_TRUE(image.load(png, "PNG"));
  EXPECT_EQ(image.size(), QSize(900, 600));  // as korvan-cli simulate --plot writes it

  // A size and a resolution as korvan-cli takes them: 4 x 3 in at 200 dpi.
  const QString sized = QString::fromStdString((folder.path() / "sized.png").string());
  window.plot_size->size_box->setText(QStringLiteral("4x3"));
  window.plot_size->dpi_box->setText(QStringLiteral("200"));
  dialogs.next_save_files = {sized};
  window.save_plot_button->click();
  EXPECT_TRUE(dialogs.boxes.empty());
  ASSERT_TRUE(image.load(sized, "PNG"));
  EXPECT_EQ(image.size(), QSize(800, 600));
  EXPECT_EQ(image.dotsPerMeterX(), 7874);  // 200 / 0.0254

  // A size that cannot be read says why and asks for no file.
  window.plot_size->size_box->setText(QStringLiteral("4"));
  const std::size_t asked = dialogs.asked_save.size();
  window.save_plot_button->click();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "Picture size");
  EXPECT_EQ(dialogs.boxes[0].text, "Size: \"4\" is not a size: give WxH in inches (6x4) or in pixels (1200x800px)");
  EXPECT_EQ(dialogs.asked_save.size(), asked);
}

TEST_F(NetworkWindowTest, AMalformedNetworkOrBoxShowsItsErrorBox) {
  window.open_network(write_network(folder, "bad.txt", "species A\nstep A -> C k=1\n"));
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "Invalid network");
  EXPECT_TRUE(dialogs.boxes[0].text.endsWith("bad.txt: line 2: unknown species C"))
      << dialogs.boxes[0].text.toStdString();
  EXPECT_FALSE(window.simulate_button->isEnabled());

  window.open_network(write_network(folder, "net.txt", "species A c0=1\nstep A -> A k=1\n"));
  window.end_time_box->setText("-1");
  window.simulate();
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].title, "Invalid end time");
  EXPECT_FALSE(window.running());
}

TEST_F(NetworkWindowTest, CancelStopsALongSimulationAndTheWindowStaysUsable) {
  // A long chain on many output times: slow enough to be cancelled midway.
  std::string text = "species A0 c0=1\n";
  for (int i = 1; i < 400; ++i)
    text += "species A" + std::to_string(i) + "\nstep A" + std::to_string(i - 1) + " <=> A" + std::to_string(i) +
            " kf=1e3 kr=1e-3\n";
  window.open_network(write_network(folder, "chain.txt", text));
  window.end_time_box->setText("1e6");
  window.simulate();
  ASSERT_TRUE(window.running());
  window.cancel_button->click();
  QTRY_VERIFY(!window.running());
  EXPECT_FALSE(window.result().has_value());  // stopped at its first output time
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(window.simulate_button->isEnabled());
}

TEST_F(NetworkWindowTest, ClosingTheWindowWhileItSimulatesWaitsForTheThread) {
  auto window_on_heap = std::make_unique<NetworkWindow>(nullptr, dialogs);
  window_on_heap->open_network(write_network(folder, "net.txt", "species A c0=1\nspecies B\nstep A -> B k=0.5\n"));
  window_on_heap->simulate();
  window_on_heap.reset();  // must neither crash nor leave the thread running
  QTest::qWait(10);
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The runs of the main window saved as a network: the file names the
// species' files, the window opens it, and its step's k is the run's.
TEST(NetworkTool, SavesTheRunsOfTheMainWindowAsANetworkAndSimulatesIt) {
  WindowUnderTest main_window;
  Korvan& korvan = *main_window.korvan;
  ScriptedDialogs& dialogs = *main_window.dialogs;
  const TempFolder folder("korvan-network-runs");
  NetworkWindow tool(nullptr, dialogs, [&korvan] { return korvan.network_runs(); });
  tool.save_runs_as_network();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].title, "No runs");
  dialogs.boxes.clear();

  ASSERT_TRUE(main_window.load(*korvan.React_1, fixture("window/reactant.log")));
  ASSERT_TRUE(main_window.load(*korvan.transition_rate, fixture("window/ts.log")));
  ASSERT_TRUE(main_window.load(*korvan.Product_1, fixture("window/product.log")));
  korvan.spin_orbit->setChecked(true);  // a choice of the window that the step keeps
  QTest::mouseClick(korvan.run_button, Qt::LeftButton);
  ASSERT_EQ(korvan.Ejecuciones.size(), 1u);
  dialogs.boxes.clear();  // the run's information boxes

  const QString saved = QString::fromStdString((folder.path() / "runs").string());
  dialogs.next_save_files = {saved};
  tool.save_runs_button->click();
  ASSERT_TRUE(dialogs.boxes.empty()) << dialogs.boxes[0].text.toStdString();
  const std::string text = read_bytes(folder.path() / "runs.txt");  // the suffix added
  const std::string data = QFileInfo(fixture("window/reactant.log")).absolutePath().toStdString();
  EXPECT_NE(text.find("species reactant " + data + "/reactant.log:1 c0=1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("species product " + data + "/product.log:1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("ts ts " + data + "/ts.log:1\n"), std::string::npos) << text;
  EXPECT_NE(text.find("step reactant -> ts -> product spin_orbit=yes\n"), std::string::npos) << text;
  EXPECT_EQ(tool.file_label->text(), saved + ".txt");
  ASSERT_TRUE(tool.simulate_button->isEnabled());
  tool.simulate();
  QTRY_VERIFY(tool.result().has_value());
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(tool.result()->rates.front().k_forward, korvan.Ejecuciones.front().rateCte);
}

TEST(NetworkTool, ToolsNetworkOpensOneWindowAndBringsItBack) {
  WindowUnderTest main_window;
  QAction* action = nullptr;
  for (QAction* candidate : main_window.korvan->tools_menu->actions())
    if (candidate->text() == QStringLiteral("&Network…")) action = candidate;
  ASSERT_NE(action, nullptr);
  auto network_windows = [&] {
    QList<QWidget*> windows;
    for (QWidget* child : main_window.korvan->master->findChildren<QWidget*>())
      if (child->isWindow() && child->windowTitle() == QStringLiteral("Network • Korvan")) windows << child;
    return windows;
  };
  action->trigger();
  const QList<QWidget*> opened = network_windows();
  ASSERT_EQ(opened.size(), 1);
  EXPECT_TRUE(opened[0]->isVisible());
  opened[0]->close();
  action->trigger();
  EXPECT_EQ(network_windows(), opened);
  EXPECT_TRUE(opened[0]->isVisible());
}

}  // namespace
}  // namespace korvan::gui::testing_support
