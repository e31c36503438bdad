/*
 * Wraps a plain-text edit as a Control for long texts, with switches for read-only, wrapping,
 * scroll bar and frame, and a search over its text. find, select, the selection getters, line_of
 * and character_count all count in the widget's plain-text characters (UTF-16 units), so a hit
 * from find can go straight to select and line_of.
 */
#include "platform/rich_text_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "platform/qt_bridge.h"
#include "platform/window.h"

namespace platform {

namespace {

QPlainTextEdit* edit_of(QWidget* w) { return static_cast<QPlainTextEdit*>(w); }

bool is_word_character(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

}  // namespace

RichTextBox::RichTextBox(Window& window) : Control(window, new QPlainTextEdit(window.client())) {
  QPlainTextEdit* e = edit_of(widget_);
  e->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Tab moves the focus on instead of typing a tab.
  e->setTabChangesFocus(true);
  e->setUndoRedoEnabled(false);
}

RichTextBox::~RichTextBox() = default;

void RichTextBox::set_read_only(bool read_only) {
  QPlainTextEdit* e = edit_of(widget_);
  e->setReadOnly(read_only);
  // Read-only text can still be selected and copied.
  e->setTextInteractionFlags(read_only ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                       : Qt::TextEditorInteraction);
}

bool RichTextBox::read_only() const { return edit_of(widget_)->isReadOnly(); }

void RichTextBox::set_word_wrap(bool wrap) {
  edit_of(widget_)->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
  // A word wider than the box is broken inside it.
  edit_of(widget_)->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void RichTextBox::set_vertical_scroll_bar(bool always) {
  edit_of(widget_)->setVerticalScrollBarPolicy(always ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void RichTextBox::set_frame(bool sunken) {
  QPlainTextEdit* e = edit_of(widget_);
  e->setFrameStyle(sunken ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

int RichTextBox::find(std::string_view what, int from, bool match_case, bool whole_word) const {
  const QString text = edit_of(widget_)->toPlainText();
  const QString needle = qstr(what);
  if (needle.isEmpty() || from < 0) return -1;
  const Qt::CaseSensitivity cs = match_case ? Qt::CaseSensitive : Qt::CaseInsensitive;
  // With whole_word a hit beside a letter, digit or underscore is passed over and the search goes
  // on one character later: "cat" in "concat cat" is skipped at 3 and found at 7.
  for (qsizetype at = text.indexOf(needle, from, cs); at >= 0; at = text.indexOf(needle, at + 1, cs)) {
    if (!whole_word) return static_cast<int>(at);
    const qsizetype end = at + needle.size();
    const bool starts = at == 0 || !is_word_character(text[at - 1]);
    const bool ends = end >= text.size() || !is_word_character(text[end]);
    if (starts && ends) return static_cast<int>(at);
  }
  return -1;
}

void RichTextBox::select(int start, int length) {
  QPlainTextEdit* e = edit_of(widget_);
  const int size = character_count();
  start = std::clamp(start, 0, size);
  // With 10 characters, select(8, 5) selects 8 to 10, and a negative length leaves an empty
  // selection at start.
  const int end = std::clamp(start + std::max(length, 0), start, size);
  QTextCursor c = e->textCursor();
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  e->setTextCursor(c);
}

int RichTextBox::selection_start() const { return edit_of(widget_)->textCursor().selectionStart(); }

int RichTextBox::selection_length() const {
  const QTextCursor c = edit_of(widget_)->textCursor();
  // Never negative, whichever way the selection was made.
  return c.selectionEnd() - c.selectionStart();
}

int RichTextBox::line_of(int position) const {
  const QString text = edit_of(widget_)->toPlainText();
  const qsizetype end = std::clamp<qsizetype>(position, 0, text.size());
  return static_cast<int>(QStringView(text).left(end).count(QLatin1Char('\n')));
}

int RichTextBox::character_count() const { return static_cast<int>(edit_of(widget_)->toPlainText().size()); }

void RichTextBox::apply_text(const std::string& shown) {
  QPlainTextEdit* e = edit_of(widget_);
  e->setPlainText(qstr(shown));
  // A new text is shown from its first line.
  e->verticalScrollBar()->setValue(0);
}

}  // namespace platform
