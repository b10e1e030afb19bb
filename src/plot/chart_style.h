#pragma once
// What every chart of the plots shares: the fonts, a new chart in the plots'
// style, its axes' titles, and drawing a chart that is shown nowhere.

#include <QFont>
#include <QString>
#include <memory>
#include <string>

class QAbstractAxis;
class QChart;
class QPainter;
class QRectF;

namespace korvan::plot {

// DejaVu Sans (fonts-dejavu-core) has every sign the labels use: ⁻¹, ², ‡.
QFont plot_font(int point_size, bool bold = false);

QString qt_text(const std::string& text);

// A chart without animation on the light theme, with its title and a legend below.
std::unique_ptr<QChart> new_plot_chart(const std::string& title);

// Gives an axis its title in the plots' fonts.
void style_axis(QAbstractAxis& axis, const std::string& title);

// Adds the two axes to the chart and attaches every series to both.
void attach_axes(QChart& chart, QAbstractAxis* x_axis, QAbstractAxis* y_axis);

// Draws a chart that is not shown anywhere into `area`.
void paint_chart(QChart& chart, QPainter& painter, const QRectF& area);

}  // namespace korvan::plot
