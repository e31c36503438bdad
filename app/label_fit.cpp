/*
 * Grows a label to its widget's size hint, taking the larger of the current and hinted width and
 * height.
 */
#include "app/label_fit.h"

#include <QWidget>
#include <algorithm>

namespace app {

void fit_to_text(platform::Label& label) {
  const QSize needed = label.widget()->sizeHint();
  const platform::Rect now = label.geometry();
  label.set_size(std::max(now.width, needed.width()), std::max(now.height, needed.height()));
}

}  // namespace app
