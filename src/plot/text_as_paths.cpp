#include "plot/text_as_paths.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace korvan::plot {
namespace {

class TextAsPathsEngine : public QPaintEngine {
 public:
  explicit TextAsPathsEngine(QPainter& target) : QPaintEngine(QPaintEngine::AllFeatures), target_(target) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  void updateState(const QPaintEngineState& state) override {
    const DirtyFlags dirty = state.state();
    if (dirty & DirtyTransform) target_.setTransform(state.transform());
    if (dirty & DirtyPen) target_.setPen(state.pen());
    if (dirty & DirtyBrush) target_.setBrush(state.brush());
    if (dirty & DirtyBrushOrigin) target_.setBrushOrigin(state.brushOrigin());
    if (dirty & DirtyFont) target_.setFont(state.font());
    if (dirty & DirtyBackground) target_.setBackground(state.backgroundBrush());
    if (dirty & DirtyBackgroundMode) target_.setBackgroundMode(state.backgroundMode());
    if (dirty & DirtyHints) target_.setRenderHints(state.renderHints());
    if (dirty & DirtyCompositionMode) target_.setCompositionMode(state.compositionMode());
    if (dirty & DirtyOpacity) target_.setOpacity(state.opacity());
    if (dirty & DirtyClipEnabled) target_.setClipping(state.isClipEnabled());
    if (dirty & DirtyClipRegion) target_.setClipRegion(state.clipRegion(), state.clipOperation());
    if (dirty & DirtyClipPath) target_.setClipPath(state.clipPath(), state.clipOperation());
  }

  void drawPath(const QPainterPath& path) override { target_.drawPath(path); }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    if (mode == PolylineMode) {
      target_.drawPolyline(points, count);
    } else {
      target_.drawPolygon(points, count, mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    }
  }
  void drawPixmap(const QRectF& area, const QPixmap& pixmap, const QRectF& source) override {
    target_.drawPixmap(area, pixmap, source);
  }
  void drawImage(const QRectF& area, const QImage& image, const QRectF& source,
                 Qt::ImageConversionFlags flags) override {
    target_.drawImage(area, image, source, flags);
  }

  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    QPainterPath glyphs;
    glyphs.addText(at, item.font(), item.text());
    const QPen pen = target_.pen();
    target_.save();
    target_.setPen(Qt::NoPen);
    target_.setBrush(pen.brush());
    target_.drawPath(glyphs);
    // The text once more, invisible, for search and copy.
    QColor clear = pen.color();
    clear.setAlpha(0);
    target_.setPen(clear);
    target_.setFont(item.font());
    target_.drawText(at, item.text());
    target_.restore();
  }

 private:
  QPainter& target_;
};

}  // namespace

TextAsPathsDevice::TextAsPathsDevice(QPainter& target, QSize size)
    : size_(size), engine_(std::make_unique<TextAsPathsEngine>(target)) {}

TextAsPathsDevice::~TextAsPathsDevice() = default;

QPaintEngine* TextAsPathsDevice::paintEngine() const { return engine_.get(); }

int TextAsPathsDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth:
      return size_.width();
    case PdmHeight:
      return size_.height();
    case PdmWidthMM:
      return qRound(size_.width() * 25.4 / 96);
    case PdmHeightMM:
      return qRound(size_.height() * 25.4 / 96);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return 96;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return QPaintDevice::metric(metric);
  }
}

}  // namespace korvan::plot
