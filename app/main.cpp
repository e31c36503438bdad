// Quintor: a formula collection and calculator for school and study.

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QProxyStyle>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "app/application.h"
#include "app/display_watch.h"
#include "platform/font.h"

namespace {

// The desktop's style without the icons of tool-bar extension buttons: the menu bar asks for
// one when it is made, and loading it would map every image plugin before the window is up.
// The program's menu always fits its window, so the button never shows.
class ProgramStyle : public QProxyStyle {
 public:
  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) return {};
    return QProxyStyle::standardIcon(icon, option, widget);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The menu stays in the window, as the program was made: a desktop's global menu bar
  // would also be looked for over the session bus before the window is shown.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  // Fontconfig reads its configuration and font cache once, before the first control
  // needs a font; a thread does that while the toolkit connects to the display.
  std::thread fonts([] { FcInit(); });
  app::watch_display_connection();
  QApplication qt(argc, argv);
  app::display_connected();
  fonts.join();
  QApplication::setApplicationName(QStringLiteral("Quintor"));
  QApplication::setApplicationVersion(QStringLiteral("1.0"));
  QApplication::setDesktopFileName(QStringLiteral("quintor"));
  QApplication::setStyle(new ProgramStyle);
  // The windows' own font, also for message boxes and menus.
  const platform::FontDescriptor base = platform::FontDescriptor::parse("8.MS Sans Serif");
  QFont font(QString::fromStdString(base.family));
  font.setPixelSize(base.pixel_size());
  QApplication::setFont(font);

  // The toolkit's own texts (message box buttons, edit menus) in German, like the program's.
  QTranslator toolkit_texts;
  if (toolkit_texts.load(QLocale(QLocale::German, QLocale::Germany), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&toolkit_texts);

  app::ApplicationClass application;
  return application.run();
}
