#pragma once

#include <QPainter>
#include <QRectF>
#include <QSizeF>

namespace zorbatel::assets {

// Lets vector artwork be written in the pixel grid it was designed on (e.g.
// 32 x 32) while the painter draws it at the target's own resolution.
class DesignCanvas {
public:
    DesignCanvas(QPainter &painter, const QRectF &target, QSizeF design) : painter_(painter)
    {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.translate(target.topLeft());
        painter_.scale(target.width() / design.width(), target.height() / design.height());
    }
    ~DesignCanvas() { painter_.restore(); }
    DesignCanvas(const DesignCanvas &) = delete;
    DesignCanvas &operator=(const DesignCanvas &) = delete;

private:
    QPainter &painter_;
};

}  // namespace zorbatel::assets
