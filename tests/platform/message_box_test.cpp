#include "platform/message_box.h"

#include <QFontMetrics>
#include <QMessageBox>

#include <gtest/gtest.h>

namespace {

// The caption stays whole in the title bar, also when the text is shorter than it.
TEST(MessageBox, HasRoomForItsWholeCaption) {
  for (const char* caption : {"QV_Hauptfenster", "Suchen - Informatik", "Fehler"}) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(caption),
                    QString::fromUtf8("Bildschirmauflösung\nminimal 800 x 600"), QMessageBox::Ok);
    platform::make_room_for_caption(box);
    box.show();
    QFont title = box.font();
    title.setBold(true);
    EXPECT_GE(box.width(), QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 100) << caption;
    box.hide();
  }
}

}  // namespace
