#pragma once
// A drag of a text view's selection ends with the release of the button, in every text view of the program.

class QAbstractScrollArea;

// Ends each drag of the selection of `view` (a QPlainTextEdit, a QTextEdit or a QTextBrowser; a
// MultiLineTextBox calls it itself) with the release of the button. The view starts the drag from a move of the
// mouse with the button held on its selection. The drag runs until the button is let go and takes that
// release, which the view never sees: its press would go on, and where the move was outside the view it has
// started the view's scrolling, whose own moves (made as if the button were held) would drag the selection
// again with no button held, each such drag dropping it at the next click anywhere. So a move of the view,
// or a step of its scrolling, during which the button went up ends the press as a release would (which stops
// the scrolling) but clicks nothing: the view keeps what the drag left it (its selection, when nothing took
// the text) and follows no link. While the drag runs, the view's moves and the steps of its scrolling start
// no drag of their own (but its scrolling still follows a drag over the view, to show where it would drop).
// Call it once, on a view that keeps its viewport.
void EndDragWithRelease(QAbstractScrollArea *view);
