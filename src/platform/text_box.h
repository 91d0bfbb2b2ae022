// What a text entry that is saved into a record may hold, whichever way the text comes in: typed, pasted
// (keys, context menu or middle button), dropped or from an input method.
// - Its length: at most as many characters as the record field keeps. Text set by the program is not cut
//   (as in a Windows text box, whose limit binds the user). A paste or an input method's text is cut to fit
//   (its source keeps it whole); a drop that does not fit whole is refused, so that text moved with the
//   mouse stays with its source rather than losing what the box would cut.
// - Its characters (HoldToStorableText): only those the field can store, so that the box never shows what
//   will not be stored. A refused character typed is not typed, one in a paste is left out.
// - Its key rule (HoldToKeyRule), for a box whose keys take only some characters (a rating, a SLOPE): what
//   comes in otherwise than typed is taken whole or not at all.
//
// Whether the user has changed what such a box holds (WatchUserEdits): every change the user makes, whichever
// way it comes, and never one the program makes (showing a record, clearing, formatting).
#pragma once

#include <QPlainTextEdit>

#include <functional>

class QLineEdit;

// A multi-line text box for plain text. A drag of its selection ends with the button's release
// (EndDragWithRelease, platform/text_drag.h).
class MultiLineTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineTextBox(QWidget *parent = nullptr);

    // 0 = no limit. A line break counts as one character.
    void setMaxLength(int length) { m_maxLength = length; }
    int maxLength() const { return m_maxLength; }
    // Only characters a record's field stores, line breaks included (HoldToStorableText).
    void setStorableOnly(bool on) { m_storableOnly = on; }

signals:
    // The user changed the text: typed, pasted (by a key, the context menu or the middle button), dropped,
    // an input method's text, cut, deleted, undone or redone. The program's own writes (setPlainText, clear
    // and the like) never raise it.
    void textEdited();

protected:
    // Every change of the text made while the box handles an event of its own (a key, the mouse, a drop, an
    // input method, its context menu) is the user's.
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    // A drop that does not fit whole is refused (not accepted, so that a moved text stays with its source);
    // a paste is cut to fit (Room).
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;

private:
    // `text` as the box keeps it: its characters (setStorableOnly) and each line break as one "\n".
    QString TextToKeep(const QString &text) const;
    bool DropFits(const QDropEvent *drop) const;
    // Refuses `drop` when it does not fit: true when refused.
    bool RefuseDropThatDoesNotFit(QDropEvent *drop);
    // How many characters may still come in, over the selection they would replace; -1 without a limit.
    int Room() const;
    void ContentsChanged();

    int m_maxLength = 0;
    bool m_storableOnly = false;
    int m_handlingEvent = 0; // how deep the box is in handling events of its own
    QString m_text;          // the text as it stood after the last change
};

// The characters of a record's text field: those of Windows-1252 (the code page of the data files) but the
// control characters; a multi-line box's field keeps its line breaks too.
enum class LineBreaks { Refused, Kept };
// The characters of `text` that such a field stores, in their order. Where line breaks are kept, each line
// break of any system (CR LF, CR, LF, the Unicode line and paragraph separators) becomes one "\n".
QString StorableText(const QString &text, LineBreaks lineBreaks);

// Holds a text entry that is saved into a record to the characters its field stores: a one-line text box or
// the text part of a combo box (no line breaks; a text set by the program is held the same way), or a
// MultiLineTextBox (which keeps line breaks). A drop that does not fit whole within the box's length is
// refused.
void HoldToStorableText(QWidget *box);

// Holds a one-line text box whose KeyPress handler takes only some characters to them, whichever other way
// text comes in: a paste (by a key, the context menu or the middle button), a drop or an input method's text
// goes in whole when the keys take every character of it (`keyTakes`: the test the box's KeyPress handler
// makes of a character code; a control character never passes) and it fits the box's length (`length`, for a
// box whose key rule keeps its length, or else its own limit). Otherwise it is refused whole: the box stays as
// it was, which is no edit of the user's (WatchUserEdits), and a refused drop is not accepted, so that the
// dragged text stays where it was. The keys themselves are left to the KeyPress handler.
void HoldToKeyRule(QLineEdit *box, std::function<bool(int keyAscii)> keyTakes, int length = 0);

// The characters of `text` that fit into `room` places (a character made of two UTF-16 units is never
// split); `room` below 0 means no limit.
QString FitText(const QString &text, int room);

// Limits a text entry to `length` characters: a one-line text box, the text part of a combo box, or a
// MultiLineTextBox. A drop that does not fit whole beside the box's text is refused.
void SetMaxLength(QWidget *box, int length);

// Runs `edited` for every edit the user makes in a text entry whose text is saved into a record: every
// change to its text, whichever way it comes (typed, pasted by a key or the context menu, the middle button,
// a drop, an input method's text, cut, undo and redo), and every key that gives it a character, taken or
// swallowed by its KeyPress handler (AttachKeyEvents). The program's own writes (showing a record, clearing,
// formatting) run nothing. `box`: a one-line text box (a masked one too), the text part of a combo box, or a
// MultiLineTextBox.
void WatchUserEdits(QWidget *box, const std::function<void()> &edited);
