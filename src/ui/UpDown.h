#pragma once
// TUpDown: the up-down spinner of a length field. It keeps a position from 1 to 100 and writes
// it into its field as decimal text; it never takes the focus and knows nothing of the window.

#include "settings/StoredChoices.h"

#include <QWidget>

class QToolButton;

namespace pellox {

class TNValEdit;

class TUpDown : public QWidget {
    Q_OBJECT
public:
    // The range that a stored length comes up in, which pellox-cli --stored keeps as well.
    static constexpr int Min = SpinnerLowest;
    static constexpr int Max = SpinnerHighest;

    explicit TUpDown(int position, QWidget* parent = nullptr);

    // Attaches the field: its Up and Down keys step the spinner, and the position is written
    // into it at once.
    void SetBuddy(TNValEdit* field);
    // Names the spinner after its row for a screen reader, and its arrows after what they do.
    void SetAccessibleRowName(const QString& row);

    int Position() const;
    // A position other than the current one is limited to Min..Max and written into the
    // field; the position it already has changes nothing.
    void SetPosition(int position);
    // One step of the user (an arrow button or key). It starts from the number in the field,
    // so a typed length steps from what the user sees, and ends within Min..Max: a number
    // outside the range comes back to its nearer end.
    void Step(int delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void WritePosition();

    QToolButton* up_;
    QToolButton* down_;
    TNValEdit* buddy_ = nullptr;
    int position_;
};

} // namespace pellox
