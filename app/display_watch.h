#pragma once
// The start on a desktop without a graphical display: the toolkit would abort with advice to
// reinstall the program. While it connects, its messages are held back; a failed connection
// ends the process with one line that says what is missing and exit status 1.

namespace app {

// Call before the toolkit's application object is made ...
void watch_display_connection();
// ... and once it is made: the messages held back go out as they came.
void display_connected();

}  // namespace app
