#include "plot/energy_profile_chart.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <array>

#include "plot/plot_file.h"

namespace korvan::plot {
namespace {

// Okabe and Ito's colour-blind-safe palette, without its yellow.
const std::array<QColor, 6> RUN_COLOURS = {QColor(0x00, 0x72, 0xB2), QColor(0xD5, 0x5E, 0x00),
                                           QColor(0x00, 0x9E, 0x73), QColor(0xCC, 0x79, 0xA7),
                                           QColor(0xE6, 0x9F, 0x00), QColor(0x56, 0xB4, 0xE9)};
const QColor INK(0x20, 0x20, 0x20);
const QColor NOTE_INK(0x70, 0x70, 0x70);

QString text_of(const std::string& text) { return QString::fromStdString(text); }

QRectF rect_of(const ProfileBox& box) { return {box.left, box.top, box.width, box.height}; }

QColor run_colour(std::size_t run, std::size_t run_count, ProfileState state) {
  // A reactant bar shared by several runs belongs to none of them.
  if (run_count > 1 && state == ProfileState::reactants) return INK;
  return RUN_COLOURS[run % RUN_COLOURS.size()];
}

QFont title_font(QFont font) {
  font.setPixelSize(font.pixelSize() * 5 / 4);
  font.setBold(true);
  return font;
}

std::function<double(std::string_view)> width_in(const QFont& font) {
  return [metrics = QFontMetricsF(font)](std::string_view text) {
    return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  };
}

ProfileMetrics metrics_of(const QFont& font) {
  ProfileMetrics profile;
  profile.line_height = QFontMetricsF(font).height();
  profile.width = width_in(font);
  profile.title_width = width_in(title_font(font));
  return profile;
}

// The smallest label font a picture is drawn in, in pixels: still read at
// print size.
constexpr int SMALLEST_FONT_PIXELS = 10;

struct FittedProfile {
  QFont font;
  ProfileLayout layout;
};

// The diagram in the labels' usual font, or, where that leaves its labels no
// free place (long file names in a narrow picture), in the largest smaller one
// down to SMALLEST_FONT_PIXELS that does; when none does, the usual one.
FittedProfile fitted_profile(QSizeF size, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                             const std::string& title) {
  const auto layout_in = [&](const QFont& font) {
    return layout_energy_profile(runs, quantity, title, size.width(), size.height(), metrics_of(font));
  };
  FittedProfile usual{energy_profile_font(), {}};
  usual.layout = layout_in(usual.font);
  for (int pixels = usual.font.pixelSize() - 1; usual.layout.crowded && pixels >= SMALLEST_FONT_PIXELS; --pixels) {
    FittedProfile smaller{usual.font, {}};
    smaller.font.setPixelSize(pixels);
    smaller.layout = layout_in(smaller.font);
    if (!smaller.layout.crowded) return smaller;
  }
  return usual;
}

void draw_lines(QPainter& painter, const ProfileLabel& label, double line_height) {
  for (std::size_t i = 0; i < label.lines.size(); ++i) {
    const QRectF line(label.box.left, label.box.top + line_height * static_cast<double>(i), label.box.width,
                      line_height);
    painter.drawText(line, Qt::AlignCenter, text_of(label.lines[i]));
  }
}

void draw_axis(QPainter& painter, const ProfileLayout& layout, const QFont& font) {
  const ProfileBox& frame = layout.frame;
  painter.setPen(QPen(INK, 1));
  painter.drawLine(QPointF(frame.left, frame.top), QPointF(frame.left, frame.bottom()));
  const QFontMetricsF metrics(font);
  for (const ProfileTick& tick : layout.ticks) {
    painter.drawLine(QPointF(frame.left - 5, tick.y), QPointF(frame.left, tick.y));
    const QRectF box(frame.left - 200 - 9, tick.y - metrics.height() / 2, 200, metrics.height());
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text_of(tick.text));
  }
  // The axis title, turned to read upwards along the axis.
  painter.save();
  painter.translate(layout.axis_title_x, frame.top + frame.height / 2);
  painter.rotate(-90);
  painter.drawText(QRectF(-frame.height / 2, -metrics.height() / 2, frame.height, metrics.height()), Qt::AlignCenter,
                   text_of(layout.axis_title));
  painter.restore();
}

}  // namespace

QFont energy_profile_font() {
  QFont font(QStringLiteral("Helvetica"));
  font.setPixelSize(14);
  return font;
}

ProfileLayout energy_profile_layout(QSizeF size, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                    const std::string& title) {
  return fitted_profile(size, runs, quantity, title).layout;
}

void paint_energy_profile(QPainter& painter, const QRectF& area, const std::vector<ProfileRun>& runs,
                          ProfileQuantity quantity, const std::string& title) {
  const FittedProfile fitted = fitted_profile(area.size(), runs, quantity, title);
  const QFont& font = fitted.font;
  const ProfileMetrics metrics = metrics_of(font);
  const ProfileLayout& layout = fitted.layout;
  painter.save();
  painter.translate(area.topLeft());
  painter.setRenderHint(QPainter::Antialiasing);

  painter.setFont(title_font(font));
  painter.setPen(INK);
  painter.drawText(QRectF(0, layout.title_box.top, area.width(), layout.title_box.height), Qt::AlignCenter,
                   text_of(layout.title));
  painter.setFont(font);
  draw_axis(painter, layout, font);

  for (const ProfileLegendEntry& entry : layout.legend) {
    painter.fillRect(rect_of(entry.swatch), RUN_COLOURS[entry.run % RUN_COLOURS.size()]);
    painter.setPen(INK);
    painter.drawText(rect_of(entry.text_box), Qt::AlignLeft | Qt::AlignVCenter, text_of(entry.text));
  }
  for (const ProfileConnector& connector : layout.connectors) {
    QPen pen(run_colour(connector.run, runs.size(), ProfileState::products), 1.2, Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(QPointF(connector.x0, connector.y0), QPointF(connector.x1, connector.y1));
  }
  for (const ProfileBar& bar : layout.bars) {
    painter.setPen(QPen(run_colour(bar.run, runs.size(), bar.state), 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(bar.x0, bar.y), QPointF(bar.x1, bar.y));
  }
  for (const ProfileLabel& label : layout.labels) {
    QFont label_font = font;
    label_font.setItalic(label.kind == ProfileLabelKind::gap_note);
    painter.setFont(label_font);
    // With several runs, a state's name and value take its run's colour, so
    // that names stacked under neighbouring bars still tell whose they are.
    const bool coloured = label.kind == ProfileLabelKind::value || (runs.size() > 1 && !label.shared);
    painter.setPen(label.kind == ProfileLabelKind::gap_note ? NOTE_INK
                   : coloured                               ? run_colour(label.run, runs.size(), label.state)
                                                            : INK);
    // On white, so that a connector passing behind a label does not cross its text.
    painter.fillRect(rect_of(label.box), Qt::white);
    draw_lines(painter, label, metrics.line_height);
  }
  painter.restore();
}

namespace {

Painting energy_profile_painting(const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                 const std::string& title) {
  return [&runs, quantity, &title](QPainter& painter, const QRectF& area) {
    paint_energy_profile(painter, area, runs, quantity, title);
  };
}

}  // namespace

QByteArray render_energy_profile(PlotFileFormat format, const std::vector<ProfileRun>& runs, ProfileQuantity quantity,
                                 const std::string& title, const PictureGeometry& geometry) {
  return render_picture(format, geometry, energy_profile_painting(runs, quantity, title));
}

void write_energy_profile(const std::filesystem::path& path, const std::vector<ProfileRun>& runs,
                          ProfileQuantity quantity, const std::string& title, const PictureGeometry& geometry) {
  write_picture(path, geometry, energy_profile_painting(runs, quantity, title));
}

}  // namespace korvan::plot
