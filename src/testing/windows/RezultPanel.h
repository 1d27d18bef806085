/*
 * Shows the results as they are given and leaves what its three buttons do to callbacks supplied
 * by the panel's owner.
 */
#pragma once

#include "testing/Rezult.h"

#include <QFrame>

#include <functional>

namespace zeb {

/// `PctRezultTesting`, the panel that ends a run.
class RezultPanel : public QFrame {
public:
    struct Commands {
        std::function<void()> exit;
        std::function<void()> browseErrors;
        std::function<void()> readProtokol;
    };

    RezultPanel(const RezultTexts& results, const Commands& commands);

private:
    QLayout* buildButtons(bool hasErrors, const Commands& commands);
};

} // namespace zeb
