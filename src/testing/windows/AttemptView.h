#pragma once

#include "presentation/windows/ItemView.h"
#include "testing/Attempt.h"

namespace zeb {

/// The item view, showing how far an attempt has come.
class AttemptView : public ItemView {
public:
    explicit AttemptView(const Bank& bank) : ItemView(bank, Host::Testing) {}

    /// Draws the item of a new attempt.
    void present(const Attempt& attempt);

    /// Follows a change of the answer. A checked attempt takes no more clicks.
    void follow(const Attempt& attempt);

private:
    void showInBlank(const QString& text);

    // An open item's text before and after its blank, "###".
    QString SodergTZone;
    QString SodergTZtwo;
};

} // namespace zeb
