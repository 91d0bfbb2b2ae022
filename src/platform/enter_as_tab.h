#pragma once
// Enter that acts as Tab: typed on one of the given controls (an answer button of a question window), it moves
// the focus on along the window's focus chain as Tab does, and the control itself never sees it.
#include <initializer_list>

class QWidget;

void EnterActsAsTab(std::initializer_list<QWidget *> controls);
