#pragma once
// The 47 texts of the Tips and Trivia window: hints on using the program and items of golf trivia.
#include <QStringList>

inline constexpr int kTipCount = 47;

// Index 0 to 46. Texts may carry the "~" marks of tip_markup.h.
QStringList TipTexts();

// Next and Back step through the tips with wrap-around.
int NextTipIndex(int index);
int PreviousTipIndex(int index);
