#pragma once

#include "presentation/Shema.h"

#include <QAbstractButton>

namespace zeb {

/// A small picture of a layout scheme. Of the sketches on one page, the chosen one is framed in red.
class SchemeSketch : public QAbstractButton {
public:
    SchemeSketch(Family family, const Shema& shema);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Family m_family;
    Shema m_shema;
};

} // namespace zeb
