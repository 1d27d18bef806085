#pragma once

#include "authoring/Draft.h"
#include "ui/windows/Window.h"

class QStackedLayout;

namespace zeb {

namespace ui {
class TextBox;
}
class CharacteristicsPanel;

enum class EditorExit {
    Saved,
    Abandoned,
    SteppedBack, ///< abandoned for the wizard's second step
};

/// What the editors of all families have in common: the draft, the question line, the characteristics with
/// the layout step, the trial and saving, and the ways out. An editor adds the steps that make the body.
class ItemEditor : public ui::Window {
public:
    /// Shows the editor modally.
    EditorExit edit();

    /// Closing the window is the same as "ОТМЕНА".
    void reject() override;

protected:
    using Body = decltype(Item::body);

    struct Form {
        QString windowName;
        QString caption;
        int stepCount;
        EditorExit backExit = EditorExit::Abandoned; ///< of the first step's back button
    };

    ItemEditor(QWidget* parent, const Form& form, Bank& bank, const Draft& draft);

    /// The item's content and answers as the controls hold them now.
    virtual Body body() const = 0;

    /// Whether the layout step may begin. If not, the author has been told why.
    virtual bool mayLayOut() { return true; }

    /// The author is back from the designer or the trial.
    virtual void activated() {}

    /// Adds the editor's first step, with the question line under `fields`.
    QWidget* addFirstStep(QWidget* fields, QPushButton* forward);

    /// Steps come in their order; the characteristics follow the last one.
    void addStep(QWidget* step);

    /// These show the neighbouring step and give it the focus.
    void stepForward();
    void stepBack();
    void focusStep();

    /// Opens the object library on the object that was chosen last. Returns the choice, or 0. Views that
    /// cannot be read afterwards are left empty: the caller binds the one on show again, with or without a
    /// choice, which tells the author.
    ObjectId pickObject();

    /// A box for the text of a content or an element.
    static ui::TextBox* contentBox(const QString& name);

    Bank& bank() const { return m_bank; }
    int tipTZ() const { return m_draft.item.tipTZ; }

    ObjectId identObj = 0;

private:
    void showStep(int index);
    void readControls();
    void GoResizeTZ();
    void tryOut();
    void save();
    void abandon(EditorExit exit);
    void leave(EditorExit exit);

    const Form m_form;
    Bank& m_bank;
    Draft m_draft;
    EditorExit m_exit = EditorExit::Abandoned;
    QStackedLayout* m_steps;
    CharacteristicsPanel* m_characteristics;
    ui::TextBox* WhatMadeTZ = nullptr;
};

} // namespace zeb
