#pragma once
// The desktop's message boxes.

class QMessageBox;

namespace platform {

// Widens a message box so that its title bar has room for the whole caption beside the
// window manager's icon and buttons: the toolkit leaves room for the caption in the box's
// own font only, and a title bar draws it larger.
void make_room_for_caption(QMessageBox& box);

}  // namespace platform
