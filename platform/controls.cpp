#include "platform/controls.h"

#include <algorithm>
#include <cmath>

#include <QCheckBox>
#include <QFontMetricsF>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include "platform/key_mapping.h"
#include "platform/qt_bridge.h"
#include "platform/resources.h"
#include "encoding/utf8.h"
#include "platform/window.h"

namespace platform {

namespace {

class LabelWidget : public QLabel {
 public:
  LabelWidget(Label& owner, QWidget* parent) : QLabel(parent), owner_(owner), own_font_(font()) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }

  bool auto_size = false;
  bool shrink_to_fit = false;
  // The label whose leading blanks this one's letter covers, and the other way round.
  LabelWidget* under = nullptr;
  LabelWidget* over = nullptr;

  // Moves the text of the label underneath clear of the letter over it.
  void make_room_for_letter() {
    LabelWidget* u = under ? under : this;
    const LabelWidget* o = u->over;
    if (!o) return;
    int shift = 0;
    if (!o->isHidden() && !o->text().isEmpty()) {
      const QFontMetricsF below(u->font());
      const QString text = u->text();
      qsizetype blanks = 0;
      while (blanks < text.size() && text[blanks] == QLatin1Char(' ')) ++blanks;
      const qreal letter = QFontMetricsF(o->font()).horizontalAdvance(o->text());
      const qreal wanted = letter + below.horizontalAdvance(QLatin1Char(' '));
      shift = std::max(0, static_cast<int>(std::ceil(wanted - below.horizontalAdvance(text.left(blanks)))));
    }
    u->letter_room_ = shift;
    u->apply_margins();
  }

  // Draws a text too wide for the label in a smaller size of its font, down to a size that
  // is still readable; a text that fits keeps the label's own size.
  void fit() {
    if (!shrink_to_fit) return;
    constexpr int smallest_pixels = 8;
    QFont f = own_font_;
    int pixels = QFontInfo(f).pixelSize();
    f.setPixelSize(pixels);
    const int room = contentsRect().width();
    while (pixels > smallest_pixels && QFontMetrics(f).horizontalAdvance(text()) > room) f.setPixelSize(--pixels);
    fitting_ = true;
    setFont(f);
    fitting_ = false;
    // The smaller text keeps the baseline of the label's own font: it stays on the line of
    // its row and of the letter in front of it.
    baseline_drop_ = std::max(0, QFontMetrics(own_font_).ascent() - QFontMetrics(f).ascent());
    apply_margins();
  }

 protected:
  void changeEvent(QEvent* e) override {
    QLabel::changeEvent(e);
    if (e->type() != QEvent::FontChange || fitting_) return;
    own_font_ = font();
    fit();
    if (auto_size) adjustSize();
    make_room_for_letter();
  }

  bool event(QEvent* e) override {
    const bool done = QLabel::event(e);
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) make_room_for_letter();
    return done;
  }

  void resizeEvent(QResizeEvent* e) override {
    QLabel::resizeEvent(e);
    fit();
  }

  void mouseReleaseEvent(QMouseEvent* e) override {
    QLabel::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && owner_.on_click)
      owner_.on_click();
  }

 private:
  // Margins, not an indent: the label's indent would move a top-aligned text down too.
  void apply_margins() { setContentsMargins(letter_room_, baseline_drop_, 0, 0); }

  Label& owner_;
  QFont own_font_;
  bool fitting_ = false;
  int letter_room_ = 0;    // room kept clear for the letter over the leading blanks
  int baseline_drop_ = 0;  // how far a smaller text moves down to keep the baseline
};

// Line breaks, tabs and every other control character never reach a box.
bool is_control(QChar c) { return encoding::is_control_character(c.unicode()); }

// The end of the first n UTF-16 units of a text, moved back off a surrogate pair it would split.
qsizetype whole_characters(const QString& text, qsizetype n) {
  if (n > 0 && n < text.size() && text[n].isLowSurrogate() && text[n - 1].isHighSurrogate()) --n;
  return n;
}

// The edit widget of a text box: runs the box's character filter before a typed character
// reaches the text, keeps line breaks out and enforces the typing limit.
class LineEditWidget : public QLineEdit {
 public:
  LineEditWidget(TextBox& owner, QWidget* parent) : QLineEdit(parent), owner_(owner) {
    setFrame(true);
    QObject::connect(this, &QLineEdit::textEdited, this, [this](const QString& t) { edited(t); });
  }

 protected:
  bool event(QEvent* e) override {
    // Menu shortcuts win over the line edit's own editing keys.
    if (e->type() == QEvent::ShortcutOverride && is_menu_shortcut(*static_cast<QKeyEvent*>(e))) {
      e->ignore();
      return true;
    }
    return QLineEdit::event(e);
  }

  void keyPressEvent(QKeyEvent* e) override {
    // The keypad's decimal key types the decimal comma.
    if (e->key() == Qt::Key_Period && (e->modifiers() & Qt::KeypadModifier)) {
      type_characters(QStringLiteral(","), key_state_of(*e));
      e->accept();
      return;
    }
    if (const auto c = char_event_of(*e)) {
      // A key that types several characters (a compose sequence) types each on its own.
      if ((c->key_state & (key_ctrl | key_alt)) != key_ctrl && e->text().toUcs4().size() > 1) {
        type_characters(e->text(), c->key_state);
        e->accept();
        return;
      }
      if (owner_.on_char && owner_.on_char(*c)) {
        e->accept();
        return;
      }
      const bool ctrl_alone = (c->key_state & (key_ctrl | key_alt)) == key_ctrl;
      const bool types = c->character >= 32 && c->character != 127;
      if (types && !ctrl_alone && full()) {
        e->accept();
        return;
      }
    }
    QLineEdit::keyPressEvent(e);
  }

  // Characters composed by an input method are typed characters too: the composition ends,
  // then each character passes the filter and the typing limit, as from its own key.
  void inputMethodEvent(QInputMethodEvent* e) override {
    if (e->commitString().isEmpty() || !owner_.on_char || isReadOnly()) {
      QLineEdit::inputMethodEvent(e);
      return;
    }
    QInputMethodEvent end;
    if (e->replacementLength() != 0) end.setCommitString(QString(), e->replacementStart(), e->replacementLength());
    QLineEdit::inputMethodEvent(&end);
    type_characters(e->commitString(), current_key_state());
    if (!e->preeditString().isEmpty()) {
      QInputMethodEvent next(e->preeditString(), e->attributes());
      QLineEdit::inputMethodEvent(&next);
    }
    e->accept();
  }

 private:
  // Types each character at the caret unless the filter drops it or the box is full; every
  // character taken is a change of its own.
  void type_characters(const QString& text, int key_state) {
    for (const char32_t ch : text.toUcs4()) {
      if (owner_.on_char && owner_.on_char(char_event_of(ch, key_state))) continue;
      if (!full()) insert(QString::fromUcs4(&ch, 1));
    }
  }

  bool full() const {
    const int limit = owner_.limit();
    return limit > 0 && text().size() - selectedText().size() >= limit;
  }

  // A user edit of any kind: drop line breaks and cut what was inserted beyond the limit.
  void edited(const QString& now) {
    const QString before = QString::fromStdString(owner_.text());
    QString fixed = now;
    fixed.removeIf(is_control);
    const int limit = owner_.limit();
    int caret = -1;
    if (limit > 0 && fixed.size() > limit && fixed.size() > before.size()) {
      qsizetype prefix = 0;
      while (prefix < before.size() && prefix < fixed.size() && before[prefix] == fixed[prefix]) ++prefix;
      // The kept ends hold whole characters: a pair whose halves differ counts as inserted.
      if (prefix > 0 && fixed[prefix - 1].isHighSurrogate()) --prefix;
      qsizetype suffix = 0;
      while (suffix < before.size() - prefix && suffix < fixed.size() - prefix &&
             before[before.size() - 1 - suffix] == fixed[fixed.size() - 1 - suffix])
        ++suffix;
      if (suffix > 0 && fixed[fixed.size() - suffix].isLowSurrogate()) --suffix;
      const qsizetype inserted = fixed.size() - prefix - suffix;
      qsizetype keep = std::max<qsizetype>(0, inserted - (fixed.size() - limit));
      keep = whole_characters(fixed, prefix + keep) - prefix;
      fixed = fixed.left(prefix + keep) + fixed.right(suffix);
      caret = static_cast<int>(prefix + keep);
    }
    if (fixed != now) {
      const int pos = caret >= 0 ? caret : std::min<int>(cursorPosition(), static_cast<int>(fixed.size()));
      setText(fixed);
      setCursorPosition(pos);
      // Nothing of what was pasted could stay: the text is unchanged, so there is no change.
      if (fixed == before) return;
    }
    owner_.user_edited(fixed.toStdString());
  }

  TextBox& owner_;
};

QWidget* parent_of(Window& w) { return w.client(); }

}  // namespace

// ---------------------------------------------------------------------------------------

Label::Label(Window& window) : Control(window, new LabelWidget(*this, parent_of(window))) {}

void Label::set_link_cursor(bool on) {
  if (on)
    widget_->setCursor(Qt::PointingHandCursor);
  else
    widget_->unsetCursor();
}

void Label::set_alignment(int alignment) {
  const Qt::Alignment h = alignment < 0 ? Qt::AlignLeft : alignment == 0 ? Qt::AlignHCenter : Qt::AlignRight;
  static_cast<QLabel*>(widget_)->setAlignment(h | Qt::AlignTop);
}

void Label::set_auto_size(bool on) {
  auto* l = static_cast<LabelWidget*>(widget_);
  l->auto_size = on;
  if (on) l->adjustSize();
}

void Label::set_word_wrap(bool on) { static_cast<QLabel*>(widget_)->setWordWrap(on); }

void Label::set_shrink_to_fit(bool on) {
  auto* l = static_cast<LabelWidget*>(widget_);
  l->shrink_to_fit = on;
  l->fit();
}

void Label::lie_over(Label& underneath) {
  auto* l = static_cast<LabelWidget*>(widget_);
  auto* u = static_cast<LabelWidget*>(underneath.widget_);
  l->under = u;
  u->over = l;
  l->make_room_for_letter();
}

void Label::apply_text(const std::string& shown) {
  auto* l = static_cast<LabelWidget*>(widget_);
  l->setText(qstr(shown));
  l->fit();
  if (l->auto_size) l->adjustSize();
  l->make_room_for_letter();
}

// ---------------------------------------------------------------------------------------

TextBox::TextBox(Window& window) : Control(window, new LineEditWidget(*this, parent_of(window))) {}
TextBox::~TextBox() = default;

bool TextBox::read_only() const { return static_cast<QLineEdit*>(widget_)->isReadOnly(); }
void TextBox::set_read_only(bool read_only) { static_cast<QLineEdit*>(widget_)->setReadOnly(read_only); }

void TextBox::set_right_aligned(bool right) {
  static_cast<QLineEdit*>(widget_)->setAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

void TextBox::set_limit(int characters) { limit_ = characters > 0 ? characters : 0; }

void TextBox::caret_to_end() {
  auto* e = static_cast<QLineEdit*>(widget_);
  e->deselect();
  e->end(false);
}

int TextBox::caret_position() const { return static_cast<QLineEdit*>(widget_)->cursorPosition(); }
void TextBox::set_caret_position(int position) { static_cast<QLineEdit*>(widget_)->setCursorPosition(position); }
void TextBox::select(int start, int length) { static_cast<QLineEdit*>(widget_)->setSelection(start, length); }

void TextBox::user_edited(const std::string& new_text) {
  store_text(new_text);
  if (on_change) on_change();
}

void TextBox::apply_text(const std::string& shown) { static_cast<QLineEdit*>(widget_)->setText(qstr(shown)); }

void TextBox::clean_text(std::string& text) const { encoding::strip_control_characters(text); }

// ---------------------------------------------------------------------------------------

PictureBox::PictureBox(Window& window) : Control(window, new QLabel(parent_of(window))) {
  static_cast<QLabel*>(widget_)->setAlignment(Qt::AlignCenter);
}
PictureBox::~PictureBox() = default;

void PictureBox::set_icon(int resource) {
  icon_ = resource;
  bitmap_ = 0;
  static_cast<QLabel*>(widget_)->setPixmap(resource_icon(resource));
}

void PictureBox::set_resource_bitmap(int resource) {
  bitmap_ = resource;
  icon_ = 0;
  static_cast<QLabel*>(widget_)->setPixmap(platform::resource_bitmap(resource));
}

void PictureBox::set_image(int width, int height, const std::uint8_t* grey_pixels) {
  icon_ = 0;
  bitmap_ = 0;
  auto* l = static_cast<QLabel*>(widget_);
  if (width <= 0 || height <= 0 || grey_pixels == nullptr) {
    l->clear();
    return;
  }
  QImage image(grey_pixels, width, height, width, QImage::Format_Grayscale8);
  l->setPixmap(QPixmap::fromImage(image.copy()));
}

void PictureBox::clear_image() {
  icon_ = 0;
  bitmap_ = 0;
  static_cast<QLabel*>(widget_)->clear();
}

bool PictureBox::has_image() const {
  return !static_cast<QLabel*>(widget_)->pixmap().isNull();
}

// ---------------------------------------------------------------------------------------

OptionButton::OptionButton(Window& window) : Control(window, new QRadioButton(parent_of(window))) {
  QObject::connect(static_cast<QRadioButton*>(widget_), &QAbstractButton::clicked, widget_, [this] {
    if (on_click) on_click();
  });
}

bool OptionButton::checked() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }

void OptionButton::set_checked(bool checked) {
  auto* b = static_cast<QRadioButton*>(widget_);
  if (checked) {
    b->setChecked(true);
    return;
  }
  // An exclusive button ignores being unchecked.
  b->setAutoExclusive(false);
  b->setChecked(false);
  b->setAutoExclusive(true);
}

void OptionButton::apply_text(const std::string& shown) { static_cast<QRadioButton*>(widget_)->setText(qstr(shown)); }

// ---------------------------------------------------------------------------------------

CheckBox::CheckBox(Window& window) : Control(window, new QCheckBox(parent_of(window))) {
  QObject::connect(static_cast<QCheckBox*>(widget_), &QAbstractButton::clicked, widget_, [this] {
    if (on_click) on_click();
  });
}

bool CheckBox::checked() const { return static_cast<QCheckBox*>(widget_)->isChecked(); }
void CheckBox::set_checked(bool checked) { static_cast<QCheckBox*>(widget_)->setChecked(checked); }
void CheckBox::apply_text(const std::string& shown) { static_cast<QCheckBox*>(widget_)->setText(qstr(shown)); }

// ---------------------------------------------------------------------------------------

namespace {

// Enter and the keypad's Enter press a focused button as Space does: the desktop's dialog
// keys, which the toolkit keeps for buttons inside its own dialogs.
class PushButtonWidget : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (!e->isAutoRepeat()) click();
      e->accept();
      return;
    }
    QPushButton::keyPressEvent(e);
  }
};

}  // namespace

CommandButton::CommandButton(Window& window) : Control(window, new PushButtonWidget(parent_of(window))) {
  QObject::connect(static_cast<QPushButton*>(widget_), &QAbstractButton::clicked, widget_, [this] {
    if (on_click) on_click();
  });
}

void CommandButton::set_default(bool is_default) { static_cast<QPushButton*>(widget_)->setDefault(is_default); }
void CommandButton::apply_text(const std::string& shown) { static_cast<QPushButton*>(widget_)->setText(qstr(shown)); }

}  // namespace platform
