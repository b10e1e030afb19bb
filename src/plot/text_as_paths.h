#pragma once
// A paint device that hands every drawing to another painter, with each
// text's glyphs as filled outlines (and the text itself, invisible, after
// them): an SVG then shows the text where Qt laid it out, whatever font a
// viewer has or however it measures, and can still be searched.

#include <QPaintDevice>
#include <QSize>
#include <memory>

class QPainter;
class QPaintEngine;

namespace korvan::plot {

class TextAsPathsDevice : public QPaintDevice {
 public:
  // Drawing on this device draws on `target`, whose device is `size` pixels.
  TextAsPathsDevice(QPainter& target, QSize size);
  ~TextAsPathsDevice() override;

  QPaintEngine* paintEngine() const override;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  std::unique_ptr<QPaintEngine> engine_;
};

}  // namespace korvan::plot
