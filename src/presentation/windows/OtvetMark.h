#pragma once

#include <QWidget>

namespace zeb {

/// The marks beside an option of a wrongly answered item: a green tick at a correct option, with a red
/// question sign if the testee missed it, and a red cross at a wrong one that the testee ticked.
class OtvetMark : public QWidget {
public:
    OtvetMark(int index, QWidget* parent);

    void setOption(bool correct, bool ticked);

    /// "F" for the tick, "R" for the cross, "G" for the question sign.
    const QString& letters() const { return m_letters; }

    void placeBeside(const QRect& checkBox);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_letters;
};

} // namespace zeb
