#pragma once
// StockWindow: the Pellox window's controls as Qt's stock widgets, made from the same rows of
// the layout table, with the window's names, captions, places, fonts and first states and
// nothing of its behaviour: no settings, no rules, no icon, no spoken names, no painting of its
// own. The start-up benchmark's measure of what
// the controls alone cost, between the bare window and Pellox.

#include <QWidget>

namespace pellox {

class StockWindow : public QWidget {
public:
    StockWindow();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace pellox
