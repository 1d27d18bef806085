#pragma once

#include "authoring/windows/ItemEditor.h"

namespace zeb {

class AnswersPanel;
class ObjectPreview;

/// The editor of open and closed items: content, answers, characteristics.
class YQ_OpenClose : public ItemEditor {
public:
    YQ_OpenClose(QWidget* parent, Bank& bank, const Draft& draft);

private:
    Body body() const override;
    bool mayLayOut() override;
    void activated() override;

    void addTextContent(const QString& text);
    void addObjectContent();
    void chooseContent();
    ObjectId ChooseOle();

    QPushButton* Go4;
    AnswersPanel* m_answers = nullptr;

    // One of the two holds the content.
    ui::TextBox* ElementText = nullptr;
    ObjectPreview* ElementOle = nullptr;
    QString m_contentObject; ///< the reference
};

} // namespace zeb
