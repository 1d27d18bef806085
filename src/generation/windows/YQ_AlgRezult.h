#pragma once

#include "store/Regim.h"
#include "ui/windows/Window.h"

class QButtonGroup;

namespace zeb {

/// Chooses how a test's rating is computed, and by which measure of difficulty.
class YQ_AlgRezult : public ui::Window {
public:
    struct Choice {
        RezultAlg algorithm;
        bool IMT;
    };

    static std::optional<Choice> ask(QWidget* parent, Choice current);

private:
    /// The indexes of `Option2`.
    enum Measure { Expert, Computed };

    explicit YQ_AlgRezult(QWidget* parent);

    QButtonGroup* Option1;
    QButtonGroup* Option2;
};

} // namespace zeb
