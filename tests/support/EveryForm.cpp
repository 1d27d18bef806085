/*
 * Stores one item for each form, and asks the form rules of the store whether each part is to be a
 * new picture or a numbered text.
 */
#include "support/EveryForm.h"

#include "store/ItemForm.h"

namespace zeb::test {

void addEveryForm(TestBank& bank, NodeId node)
{
    int hue = 0;
    const auto element = [&](bool isObject) {
        // Six parts in each of twelve items make 72 steps. Steps of 7 modulo 360 repeat only after
        // 360, so wrapping gives no hue twice: part 52 reaches 364 and gets hue 4.
        hue += 7;
        return isObject ? bank.addPicture(QColor::fromHsv(hue % 360, 200, 200), {30, 20})
                        : QString("текст %1").arg(hue);
    };
    for (const int form : {1, 2, 3, 4, 5, 6, 11, 12, 13, 21, 22, 23}) {
        const bool objects = optionsAreObjects(form) || form == 12 || groupIsObjects(form, 0);
        // Form 13 gets a picture at index 1, and `objects` has to name that same index.
        bank.addItem({.tipTZ = form,
                      .node = node,
                      .content = element(contentIsObject(form)),
                      .answers = {element(objects), element(objects || form == 13), element(objects)},
                      .seconds = {element(groupIsObjects(form, 1)), element(groupIsObjects(form, 1)), ""},
                      .correct = {1},
                      .objects = form == 13 ? std::vector{1} : std::vector<int>()});
    }
}

} // namespace zeb::test
