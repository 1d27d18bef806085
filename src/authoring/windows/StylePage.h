#pragma once

#include "store/DisplayOptions.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace zeb {

class ColorSwatch;

/// The design dialog's page for one style group. Every choice goes straight into the options.
class StylePage : public QWidget {
public:
    explicit StylePage(DisplayOptions& options);

    /// Turns to another group. A font, size or colour that is not in its list shows as no choice, and stays.
    void ShowTZOptions(DisplayOptions::Group shown);

private:
    QLayout* buildFontLists();
    QGroupBox* buildAttributes();
    QGroupBox* buildBackground();
    QLayout* buildPlacement();
    QGroupBox* buildSample();

    QButtonGroup* optionButtons(const QString& name, const QStringList& captions);
    void connectChoices();

    /// Lets `store` put a control's choice into the group, whenever the author changes it.
    template <typename Sender, typename Signal, typename Store>
    void ApplyDizainOption(const Sender* sender, Signal signal, Store store);

    void ShowSample();
    StyleGroup& group() { return m_options.groups[m_group]; }

    DisplayOptions& m_options;
    DisplayOptions::Group m_group = DisplayOptions::Question;
    bool m_filling = false;

    QComboBox* m_fonts = nullptr;
    QListWidget* m_faces = nullptr;
    QListWidget* m_sizes = nullptr;
    QComboBox* m_colors = nullptr;
    QCheckBox* m_strikethru = nullptr;
    QCheckBox* m_underline = nullptr;
    ColorSwatch* m_backColor = nullptr;
    QButtonGroup* m_backStyle = nullptr;
    QButtonGroup* m_objectSize = nullptr;
    QButtonGroup* m_alignment = nullptr;
    QButtonGroup* m_contour = nullptr;
    QGroupBox* m_objectSizeFrame = nullptr;
    QGroupBox* m_alignmentFrame = nullptr;
    QGroupBox* m_contourFrame = nullptr;
    QLabel* m_sample = nullptr;
};

} // namespace zeb
