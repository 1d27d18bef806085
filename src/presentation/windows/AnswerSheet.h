#pragma once

#include "presentation/windows/ItemView.h"

namespace zeb {

class OtvetMark;

/// The item view of the print sheet, which also shows answers and what is wrong with them.
class AnswerSheet : public ItemView {
public:
    explicit AnswerSheet(const Bank& bank);

    /// The item with an answer filled in, which may be the blank one.
    void ShowOtvetTZ(const Item& item, const Answer& answer);

    /// The item with the testee's answer, and the correct one beside it.
    void showProtokolEntry(const Item& item, const Answer& given);

    void clear();

private:
    void showEtalons(const OpenItem& open);
    void markNumbers(const Answer& given);
    int placeAdditions(int floor) override;
    int placeEtalons();

    std::array<ItemLabel*, kMaxElements> TrueNom{};
    std::array<OtvetMark*, kMaxElements> PctForMark{};
    bool m_showsEtalons = false;
};

} // namespace zeb
