#pragma once

#include "testing/Checking.h"

#include <QLabel>

namespace zeb {

/// `RezAnswerPict`, which lies over the item in the top right corner. Hidden until it is given a verdict.
class VerdictBox : public QFrame {
public:
    explicit VerdictBox(QWidget* itemView);

    /// An item whose form has no answer gets no verdict, and the box stays hidden.
    void ShowRezAnswer(Verdict verdict);

private:
    QLabel* RezAnswer;
};

} // namespace zeb
